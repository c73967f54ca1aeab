#include "callsign/ui/ReceivedReportPrefill.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

ReceivedReportPrefill::ReceivedReportPrefill(QLineEdit* sent, QLineEdit* received)
    : QObject(received), m_sent(sent), m_received(received) {
    received->installEventFilter(this);
}

ReceivedReportPrefill* ReceivedReportPrefill::Install(QLineEdit* sent, QLineEdit* received) {
    return new ReceivedReportPrefill(sent, received);
}

bool ReceivedReportPrefill::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_received && event->type() == QEvent::FocusIn) {
        m_received->setText(m_sent ? m_sent->text() : QString());
        m_received->selectAll();
        // A mouse click that gave the focus places the cursor after this event; select again once
        // the click has been handled.
        QTimer::singleShot(0, m_received, &QLineEdit::selectAll);
    }
    return QObject::eventFilter(watched, event);
}
