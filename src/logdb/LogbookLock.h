#pragma once
#include <QString>

// Holds a logbook file for one writer. The lock is taken on the file itself (its device and
// inode), so every path that leads to it (a symbolic link, a hard link, another spelling) meets
// the same lock, in this program and in any other. A second writer is refused at once, never
// made to wait.
class LogbookLock {
public:
    LogbookLock() = default;
    ~LogbookLock();
    LogbookLock(const LogbookLock&) = delete;
    LogbookLock& operator=(const LogbookLock&) = delete;

    // False when the file is held elsewhere or cannot be looked at; error then says why in words
    // for the operator.
    bool Acquire(const QString& path, QString* error);
    void Release();
    bool IsHeld() const { return m_fd >= 0; }

    // True when both paths lead to one existing file.
    static bool SameFile(const QString& a, const QString& b);

private:
    int m_fd = -1;
    quint64 m_device = 0;
    quint64 m_inode = 0;
};
