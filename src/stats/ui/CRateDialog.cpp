/*
 * Asks for the day and the hour at which a QSO-rate period starts, using a calendar date field and
 * an hour list; callers read Date and Hour after exec accepts.
 */
#include "stats/ui/CRateDialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>

CRateDialog::CRateDialog(const QDate& today, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("rateDialog"));
    setWindowTitle(QStringLiteral("Qso rate's"));
    setMinimumWidth(300);
    m_date = new QDateEdit(today, this);
    m_date->setObjectName(QStringLiteral("selectDate"));
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    m_hour = new QComboBox(this);
    m_hour->setObjectName(QStringLiteral("hour"));
    // Items are added in order from 0 to 23, so an item's index equals its hour, and Hour returns
    // the index instead of parsing the text.
    for (int h = 0; h < 24; ++h)
        m_hour->addItem(QString::number(h));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Select date"), m_date);
    layout->addRow(QStringLiteral("Hour"), m_hour);
    layout->addRow(buttons);
}

QDate CRateDialog::Date() const {
    return m_date->date();
}

int CRateDialog::Hour() const {
    return m_hour->currentIndex();
}
