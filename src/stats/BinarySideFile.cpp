#include "stats/BinarySideFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

BinarySideFile::~BinarySideFile() {
    Close();
}

bool BinarySideFile::Open(const QString& path, const QByteArray& fill, int records) {
    Close();
    const QByteArray native = QFile::encodeName(path);
    int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // The lock belongs to this open file: a second open, in this process or another, fails.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_path = path;
    if (Size() == 0 && records > 0 && !WriteAll(fill.repeated(records))) {
        Close();
        return false;
    }
    return true;
}

void BinarySideFile::Close() {
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
    }
    m_fd = -1;
    m_path.clear();
}

qint64 BinarySideFile::Size() const {
    struct stat st {};
    return m_fd >= 0 && ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : 0;
}

bool BinarySideFile::Read(qint64 position, char* data, qint64 size) const {
    memset(data, 0, size_t(size));
    if (m_fd < 0 || position < 0)
        return false;
    qint64 done = 0;
    while (done < size) {
        ssize_t n = ::pread(m_fd, data + done, size_t(size - done), off_t(position + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return true;
}

bool BinarySideFile::Write(qint64 position, const char* data, qint64 size) {
    if (m_fd < 0 || position < 0)
        return false;
    qint64 done = 0;
    while (done < size) {
        ssize_t n = ::pwrite(m_fd, data + done, size_t(size - done), off_t(position + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool BinarySideFile::WriteAll(const QByteArray& data) {
    return Write(0, data.constData(), data.size()) && ::ftruncate(m_fd, off_t(data.size())) == 0;
}
