#pragma once
#include <QDate>
#include <QDialog>

class QComboBox;
class QDateEdit;

// "Qso rate's": the day and the hour the 24-hour period of "Show qso rate's" starts.
class CRateDialog : public QDialog {
    Q_OBJECT
public:
    explicit CRateDialog(const QDate& today, QWidget* parent = nullptr);
    QDate Date() const;
    int Hour() const;

private:
    QDateEdit* m_date;
    QComboBox* m_hour;
};
