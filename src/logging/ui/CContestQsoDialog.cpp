/*
 * A modal dialog with two uses: editing one contest row (date, time, call, band, mode) or asking
 * for a start moment (date and time to the second). Each constructor calls Build, which always
 * creates the date and time editors and creates the call, band and mode widgets only for row
 * editing. In the moment dialog those three pointers stay null, and Row checks each one. The
 * caller runs exec and then reads Row or Moment.
 */
#include "logging/ui/CContestQsoDialog.h"

#include "callsign/Modes.h"
#include "logging/ui/CapitalsValidator.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

CContestQsoDialog::CContestQsoDialog(const ContestRow& row, QWidget* parent) : QDialog(parent), m_row(row) {
    setObjectName(QStringLiteral("ContestQsoDialog"));
    setWindowTitle(QStringLiteral("Edit qso from list"));
    Build(true);
    // Texts that do not parse in these formats leave the editors at their defaults instead of
    // setting an invalid date or time.
    const QDate date = QDate::fromString(row.date, QStringLiteral("dd-MM-yyyy"));
    const QTime time = QTime::fromString(row.time, QStringLiteral("HH:mm"));
    if (date.isValid())
        m_date->setDate(date);
    if (time.isValid())
        m_time->setTime(time);
    m_call->setText(row.call);
    m_band->setText(row.band);
    m_mode->setCurrentIndex(ModeIndexOf(row.mode));
}

// m_row stays default-constructed here; this use only reads Moment.
CContestQsoDialog::CContestQsoDialog(const QDateTime& start, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ContestStartDialog"));
    setWindowTitle(QStringLiteral("Load list out of the database"));
    Build(false);
    m_date->setDate(start.date());
    m_time->setTime(start.time());
}

void CContestQsoDialog::Build(bool wholeRow) {
    auto* form = new QFormLayout;
    m_date = new QDateEdit(this);
    m_date->setObjectName(QStringLiteral("DateEdit"));
    m_date->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    m_date->setCalendarPopup(true);
    m_time = new QTimeEdit(this);
    m_time->setObjectName(QStringLiteral("TimeEdit"));
    // Row editing shows minutes, to match the row's "HH:mm" text. The moment dialog also shows
    // seconds, which Moment returns.
    m_time->setDisplayFormat(wholeRow ? QStringLiteral("HH:mm") : QStringLiteral("HH:mm:ss"));
    form->addRow(QStringLiteral("&Date"), m_date);
    form->addRow(QStringLiteral("&Time"), m_time);
    if (wholeRow) {
        m_call = new QLineEdit(this);
        m_call->setObjectName(QStringLiteral("CallEdit"));
        // The call is capped at 12 characters and the band at 3. The validator applies the
        // callsign rule of CapitalsValidator to what is typed.
        m_call->setMaxLength(12);
        m_call->setValidator(new CapitalsValidator(CapitalsValidator::Callsign, m_call));
        m_band = new QLineEdit(this);
        m_band->setObjectName(QStringLiteral("BandEdit"));
        m_band->setMaxLength(3);
        m_mode = new QComboBox(this);
        m_mode->setObjectName(QStringLiteral("ModeList"));
        m_mode->addItems(ModeNames());
        form->addRow(QStringLiteral("&Call"), m_call);
        form->addRow(QStringLiteral("&Band"), m_band);
        form->addRow(QStringLiteral("&Mode"), m_mode);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

ContestRow CContestQsoDialog::Row() const {
    // Starting from the stored copy keeps every field the dialog does not edit. For the moment
    // dialog it also keeps the default call, band and mode, because those widgets are null.
    ContestRow row = m_row;
    // The date and time are written back in the same text formats the row constructor parses, so
    // an edit with no changes gives the same texts.
    row.date = m_date->date().toString(QStringLiteral("dd-MM-yyyy"));
    row.time = m_time->time().toString(QStringLiteral("HH:mm"));
    if (m_call)
        row.call = m_call->text();
    if (m_band)
        row.band = m_band->text().trimmed();
    if (m_mode && m_mode->currentIndex() >= 0)
        row.mode = m_mode->currentText();
    return row;
}

QDateTime CContestQsoDialog::Moment() const {
    const QTime t = m_time->time();
    // Rebuilt from hour, minute and second so any milliseconds are dropped. The wall-clock values
    // in the editors are tagged UTC without any conversion.
    return QDateTime(m_date->date(), QTime(t.hour(), t.minute(), t.second()), Qt::UTC);
}
