#include "logdb/LogbookLock.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

using Identity = std::pair<quint64, quint64>;

// The files this process holds. A second hold in the same process is refused from this list,
// before any descriptor of the file is opened: closing a descriptor of a file drops every
// record lock the process has on it, the database engine's own included.
QMutex& HeldMutex() {
    static QMutex mutex;
    return mutex;
}
std::set<Identity>& Held() {
    static std::set<Identity> held;
    return held;
}

bool IdentityOf(const QString& path, Identity* identity, int* error) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        *error = errno;
        return false;
    }
    *identity = {quint64(st.st_dev), quint64(st.st_ino)};
    return true;
}

QString InUseMessage(const QString& path) {
    const QString resolved = QFileInfo(path).canonicalFilePath();
    const QString shown = resolved.isEmpty() || resolved == QFileInfo(path).absoluteFilePath()
                              ? path
                              : QStringLiteral("%1 (%2)").arg(path, resolved);
    return QStringLiteral("The logbook %1 is in use by another program or window: a logbook is written by "
                          "one at a time.")
        .arg(shown);
}

} // namespace

LogbookLock::~LogbookLock() {
    Release();
}

bool LogbookLock::Acquire(const QString& path, QString* error) {
    Release();
    Identity identity;
    int err = 0;
    if (!IdentityOf(path, &identity, &err)) {
        *error = QStringLiteral("The logbook %1 cannot be opened: %2.")
                     .arg(path, QString::fromLocal8Bit(strerror(err)));
        return false;
    }
    QMutexLocker locker(&HeldMutex());
    if (Held().count(identity)) {
        *error = InUseMessage(path);
        return false;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        *error = QStringLiteral("The logbook %1 cannot be opened: %2.")
                     .arg(path, QString::fromLocal8Bit(strerror(err)));
        return false;
    }
    struct stat st {};
    // The path may have been pointed at another file in between: the lock is on what was opened.
    if (::fstat(fd, &st) != 0 || Identity{quint64(st.st_dev), quint64(st.st_ino)} != identity ||
        ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        *error = InUseMessage(path);
        return false;
    }
    Held().insert(identity);
    m_fd = fd;
    m_device = identity.first;
    m_inode = identity.second;
    return true;
}

void LogbookLock::Release() {
    if (m_fd < 0)
        return;
    QMutexLocker locker(&HeldMutex());
    Held().erase({m_device, m_inode});
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}

bool LogbookLock::SameFile(const QString& a, const QString& b) {
    Identity first, second;
    int err = 0;
    return IdentityOf(a, &first, &err) && IdentityOf(b, &second, &err) && first == second;
}
