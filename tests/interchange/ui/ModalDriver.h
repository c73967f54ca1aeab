#pragma once
// Answers the modal dialogs that a command opens, one after the other, while the command runs.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

class ModalDriver {
public:
    using Answer = std::function<void(QWidget*)>;

    // Each answer handles the next modal dialog that comes up, in order; it must close it.
    explicit ModalDriver(std::vector<Answer> answers) : m_answers(std::move(answers)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start(20);
    }

    // Class names of the dialogs seen, in order.
    std::vector<QString> seen;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modal == m_last) {
            // An answer that did not close its dialog fails the test instead of hanging it.
            if (m_answered.elapsed() > 10000) {
                seen.push_back(QStringLiteral("stuck:") + modal->objectName());
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
            return;
        }
        m_last = modal;
        m_answered.start();
        seen.push_back(modal->objectName());
        if (m_next < m_answers.size())
            m_answers[m_next++](modal);
        else
            modal->close();
    }

    QTimer m_timer;
    std::vector<Answer> m_answers;
    size_t m_next = 0;
    QPointer<QWidget> m_last;
    QElapsedTimer m_answered;
};
