#pragma once
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

// Keeps the program to one running copy per user: the first copy holds a lock file and, once
// it has started, answers on a local socket; a later copy finds the lock, asks the first to
// come forward and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // name: the program's file name without extension ("drelo"); tests pass their own.
    explicit SingleInstance(const QString& name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The name for this program: its file name without extension.
    static QString ProgramName();

    // True when no other copy runs (this copy now holds the lock).
    bool TryLock();
    // Asks the running copy to come forward; false when none answered (it is still starting,
    // or gone).
    bool NotifyRunningCopy(int timeoutMs = 3000);
    // Starts answering later copies; the mark that a later start looks for.
    bool Listen();

Q_SIGNALS:
    // A later copy asked this one to come forward.
    void ActivationRequested();

private:
    void OnNewConnection();
    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};
