#pragma once
#include <QLineEdit>
#include <QObject>
#include <QPointer>

// Fills the received-report field with the sent report whenever it gets the input focus and
// selects the whole text, so that typing replaces it. Owned by the received field.
class ReceivedReportPrefill : public QObject {
    Q_OBJECT
public:
    static ReceivedReportPrefill* Install(QLineEdit* sent, QLineEdit* received);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ReceivedReportPrefill(QLineEdit* sent, QLineEdit* received);

    QPointer<QLineEdit> m_sent;
    QLineEdit* m_received;
};
