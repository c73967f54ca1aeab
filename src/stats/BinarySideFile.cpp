/*
 * Implements BinarySideFile over POSIX descriptors. Open makes a missing or empty file whole
 * through ReplaceWhole, then opens it read-write and takes a non-blocking exclusive flock; the
 * lock lasts until Close syncs, unlocks and closes m_fd. Read and Write use pread and pwrite at
 * absolute positions, so they share no file offset. WriteAll replaces the file by rename and then
 * opens and locks the new file, because the old descriptor still refers to the replaced one.
 */
#include "stats/BinarySideFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemError(int err) {
    return QString::fromLocal8Bit(strerror(err));
}

// pwrite may write fewer bytes than asked, so the loop resumes at the rest; EINTR is retried, and
// a write of zero bytes reports ENOSPC.
bool WriteFully(int fd, const char* data, qint64 size, qint64 position, int* err) {
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size_t(size - done), off_t(position + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *err = n < 0 ? errno : ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

// Writes contents to a new file beside path and renames it over path: the name holds either the
// old file or the whole new one, never a part. The new file has the old one's permissions.
bool ReplaceWhole(const QString& path, const QByteArray& contents, QString* error) {
    const QByteArray native = QFile::encodeName(path);
    // The temporary sits beside path, so the rename stays within one directory.
    const QByteArray temporary = native + ".new";
    struct stat old {};
    // The mask 07777 keeps the old file's permission bits; a new file asks for 0644.
    const mode_t mode = ::stat(native.constData(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    int err = 0;
    if (fd < 0) {
        err = errno;
    } else {
        // fsync before the rename puts the data on disk before the name can point to it.
        const bool written = WriteFully(fd, contents.constData(), contents.size(), 0, &err) &&
                             (::fsync(fd) == 0 || (err = errno, false));
        if (::close(fd) != 0 && written)
            err = errno;
        if (err == 0 && ::rename(temporary.constData(), native.constData()) != 0)
            err = errno;
        // On any failure the temporary file is removed, and path keeps its old contents.
        if (err != 0)
            ::unlink(temporary.constData());
    }
    if (err != 0 && error)
        *error = QStringLiteral("%1 cannot be written: %2").arg(path, SystemError(err));
    return err == 0;
}

} // namespace

BinarySideFile::~BinarySideFile() {
    Close();
}

bool BinarySideFile::Open(const QString& path, const QByteArray& fill, int records, QString* error,
                          bool* made) {
    Close();
    if (made)
        *made = false;
    const QFileInfo info(path);
    // Only a missing or zero-length regular file is filled, and only when records > 0: an 8-byte
    // fill with 100 records gives 800 bytes.
    if ((!info.exists() || (info.isFile() && info.size() == 0)) && records > 0) {
        if (!ReplaceWhole(path, fill.repeated(records), error))
            return false;
        if (made)
            *made = true;
    }
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = QStringLiteral("%1 cannot be opened: %2").arg(path, SystemError(errno));
        return false;
    }
    // The lock belongs to this open file: a second open, in this process or another, fails.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        if (error)
            *error =
                QStringLiteral("%1 cannot be opened: it is in use by another program or window").arg(path);
        return false;
    }
    m_fd = fd;
    m_path = path;
    return true;
}

bool BinarySideFile::Close() {
    bool synced = true;
    if (m_fd >= 0) {
        // fsync runs before the lock is dropped; the handle is reset even when fsync or close
        // fails.
        synced = ::fsync(m_fd) == 0;
        ::flock(m_fd, LOCK_UN);
        synced = ::close(m_fd) == 0 && synced;
    }
    m_fd = -1;
    m_path.clear();
    return synced;
}

qint64 BinarySideFile::Size() const {
    struct stat st {};
    return m_fd >= 0 && ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : 0;
}

bool BinarySideFile::Read(qint64 position, char* data, qint64 size) const {
    // Zeroing first lets a read past the end (n == 0) return true with the rest as zeros.
    memset(data, 0, size_t(size));
    if (m_fd < 0 || position < 0)
        return false;
    qint64 done = 0;
    while (done < size) {
        ssize_t n = ::pread(m_fd, data + done, size_t(size - done), off_t(position + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        done += n;
    }
    return true;
}

bool BinarySideFile::Write(qint64 position, const char* data, qint64 size) {
    int err = 0;
    return m_fd >= 0 && position >= 0 && WriteFully(m_fd, data, size, position, &err);
}

bool BinarySideFile::WriteAll(const QByteArray& data, QString* error) {
    if (m_fd < 0)
        return false;
    // The new file takes the old one's place; its lock moves with a new descriptor.
    const QString path = m_path;
    if (!ReplaceWhole(path, data, error))
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (error)
            *error = QStringLiteral("%1 cannot be opened again: %2").arg(path, SystemError(errno));
        if (fd >= 0)
            ::close(fd);
        // When the new file cannot be reopened and locked, the handle ends closed, with the new
        // contents already on disk.
        Close();
        return false;
    }
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = fd;
    return true;
}
