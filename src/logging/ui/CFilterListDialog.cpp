/*
 * Runs the "Filter list" dialog over a QsoFilter. The constructor builds the widgets, then Show
 * fills them from the starting filter, and Filter reads them back into a new filter. Combo box
 * indices are offset from filter values: the mode and QSL lists have a leading entry that stands
 * for -1 in the filter. The country list's "All countries" entry stands for 0. Filter returns the
 * result of QsoFilter::Stored, not the raw values it gathered.
 */
#include "logging/ui/CFilterListDialog.h"

#include "callsign/Modes.h"
#include "callsign/QslStates.h"
#include "logging/CountryNames.h"
#include "logging/ui/CapitalsValidator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// A plain combo box with the given items; it selects nothing itself, and Show sets the index.
QComboBox* List(QWidget* parent, const char* objectName, const QStringList& items) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(objectName));
    list->addItems(items);
    return list;
}

// Accepts only up to length digits, and empty is allowed. For length 3 the pattern is [0-9]{0,3},
// and the width fits five '0' characters plus 12 pixels.
QLineEdit* Digits(QWidget* parent, const char* objectName, int length) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(objectName));
    field->setMaxLength(length);
    field->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(length)), field));
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(length + 2, QLatin1Char('0'))) + 12);
    return field;
}

// Shows day-month-year, offers a calendar popup and refuses dates before 1 January 1800.
QDateEdit* DateField(QWidget* parent, const char* objectName) {
    auto* date = new QDateEdit(parent);
    date->setObjectName(QLatin1String(objectName));
    date->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    date->setCalendarPopup(true);
    date->setMinimumDate(QDate(1800, 1, 1));
    return date;
}

} // namespace

CFilterListDialog::CFilterListDialog(const QsoFilter& start, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FilterListDialog"));
    setWindowTitle(QStringLiteral("Filter list"));
    Build();
    Show(start);
}

void CFilterListDialog::Build() {
    m_from = DateField(this, "FromDate");
    m_to = DateField(this, "ToDate");
    auto* today = new QPushButton(QStringLiteral("Today"), this);
    today->setObjectName(QStringLiteral("TodayButton"));
    today->setAutoDefault(false);
    // Today changes only the From date; the To date is left as it is.
    connect(today, &QPushButton::clicked, this, [this] { m_from->setDate(QDate::currentDate()); });
    // "All modes" sits at index 0, so ModeNames entry k appears at list index k+1. Show adds one
    // and Filter subtracts one.
    m_mode = List(this, "ModeList", QStringList{QStringLiteral("All modes")} + ModeNames());
    m_band = Digits(this, "BandEdit", 3);
    m_zone = Digits(this, "ZoneEdit", 2);
    // The first, empty entry of the QSL lists stands for "no condition".
    m_sent = List(this, "SentList", QStringList{QString()} + QslSentLetters());
    m_rcvd = List(this, "RcvdList", QStringList{QString()} + QslReceivedLetters());
    m_mgr = new QLineEdit(this);
    m_mgr->setObjectName(QStringLiteral("QslMgrEdit"));
    m_mgr->setMaxLength(12);
    m_mgr->setValidator(new CapitalsValidator(CapitalsValidator::Callsign, m_mgr));
    m_iota = new QCheckBox(QStringLiteral("Only IOTA"), this);
    m_iota->setObjectName(QStringLiteral("OnlyIotaCheck"));
    // mid(1) drops CountryNames' first entry and "All countries" takes its place, so list index
    // equals CountryNames index and index 0 means every country.
    m_country =
        List(this, "CountryList", QStringList{QStringLiteral("All countries")} + CountryNames().mid(1));
    m_remarks = new QLineEdit(this);
    m_remarks->setObjectName(QStringLiteral("RemarksEdit"));
    m_remarks->setMaxLength(30);

    auto* grid = new QGridLayout;
    // Setting the buddy makes the caption's & mnemonic move focus to its field.
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    auto* fromRow = new QHBoxLayout;
    fromRow->addWidget(m_from);
    fromRow->addWidget(today);
    grid->addWidget(label(QStringLiteral("&From"), m_from), 0, 0);
    grid->addLayout(fromRow, 0, 1);
    grid->addWidget(label(QStringLiteral("&To"), m_to), 1, 0);
    grid->addWidget(m_to, 1, 1, Qt::AlignLeft);
    grid->addWidget(label(QStringLiteral("&Mode"), m_mode), 2, 0);
    grid->addWidget(m_mode, 2, 1, Qt::AlignLeft);
    auto* numbers = new QHBoxLayout;
    numbers->addWidget(m_band);
    numbers->addSpacing(12);
    numbers->addWidget(label(QStringLiteral("&zone"), m_zone));
    numbers->addWidget(m_zone);
    numbers->addStretch();
    grid->addWidget(label(QStringLiteral("&Band"), m_band), 3, 0);
    grid->addLayout(numbers, 3, 1);
    auto* qsl = new QHBoxLayout;
    qsl->addWidget(m_sent);
    qsl->addSpacing(12);
    qsl->addWidget(label(QStringLiteral("Rcvd"), m_rcvd));
    qsl->addWidget(m_rcvd);
    qsl->addStretch();
    grid->addWidget(label(QStringLiteral("Sent"), m_sent), 4, 0);
    grid->addLayout(qsl, 4, 1);
    grid->addWidget(label(QStringLiteral("Qsl mgr"), m_mgr), 5, 0);
    grid->addWidget(m_mgr, 5, 1);
    grid->addWidget(m_iota, 6, 1);
    grid->addWidget(label(QStringLiteral("Country"), m_country), 7, 0);
    grid->addWidget(m_country, 7, 1);
    grid->addWidget(label(QStringLiteral("Remarks"), m_remarks), 8, 0);
    grid->addWidget(m_remarks, 8, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

void CFilterListDialog::Show(const QsoFilter& f) {
    // An invalid From shows 1 January 1945 and an invalid To shows today, so both date edits
    // always hold a date.
    m_from->setDate(f.from.isValid() ? f.from : QDate(1945, 1, 1));
    m_to->setDate(f.to.isValid() ? f.to : QDate::currentDate());
    // Filter mode -1 selects index 0, "All modes"; mode 2 selects index 3.
    m_mode->setCurrentIndex(f.mode + 1);
    m_band->setText(f.band);
    m_zone->setText(f.zone);
    m_sent->setCurrentIndex(f.qslSent + 1);
    m_rcvd->setCurrentIndex(f.qslReceived + 1);
    m_mgr->setText(f.qslMgr);
    m_iota->setChecked(f.onlyIota);
    // The country value is used as the index unchanged, matching the list built in Build.
    m_country->setCurrentIndex(f.country);
    m_remarks->setText(f.remarks);
}

QsoFilter CFilterListDialog::Filter() const {
    QsoFilter f;
    // Both dates come back as whatever the date edits hold, so after this dialog they are set even
    // if the starting filter left them invalid.
    f.from = m_from->date();
    f.to = m_to->date();
    // Index 0, the leading entry, becomes -1; index 3 becomes mode 2.
    f.mode = m_mode->currentIndex() - 1;
    f.band = m_band->text();
    f.zone = m_zone->text();
    f.qslSent = m_sent->currentIndex() - 1;
    f.qslReceived = m_rcvd->currentIndex() - 1;
    f.qslMgr = m_mgr->text();
    f.onlyIota = m_iota->isChecked();
    // An empty combo reports index -1, and max turns that into 0, the "all countries" value.
    f.country = std::max(0, m_country->currentIndex());
    f.remarks = m_remarks->text();
    return f.Stored();
}
