#include "support/SmallDisk.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

SmallDisk::SmallDisk(qint64 bytes, Access access) {
    if (::geteuid() != 0) {
        m_skipReason = QStringLiteral("mounting a small tmpfs needs root");
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(bytes);
    const QByteArray where = QFile::encodeName(m_dir.path());
    unsigned long flags = MS_NOSUID | MS_NODEV;
    if (::mount("tmpfs", where.constData(), "tmpfs", flags, options.constData()) != 0) {
        m_skipReason = QStringLiteral("cannot mount a tmpfs: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return;
    }
    m_mounted = true;
    if (access == kReadOnly &&
        ::mount("tmpfs", where.constData(), "tmpfs", flags | MS_REMOUNT | MS_RDONLY, options.constData()) != 0) {
        m_skipReason =
            QStringLiteral("cannot make the tmpfs read-only: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        ::umount2(where.constData(), MNT_DETACH);
        m_mounted = false;
    }
}

SmallDisk::~SmallDisk() {
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

QString SmallDisk::Path(const QString& name) const {
    return m_dir.filePath(name);
}

qint64 SmallDisk::Free() const {
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(m_dir.path()).constData(), &st) != 0)
        return -1;
    return qint64(st.f_bavail) * qint64(st.f_frsize);
}

bool SmallDisk::LeaveFree(qint64 bytes) {
    qint64 fill = Free() - bytes;
    if (fill < 0)
        return false;
    QFile filler(Path(QStringLiteral(".filler")));
    if (!filler.open(QIODevice::Append))
        return false;
    const QByteArray block(4096, '\0');
    while (fill >= block.size() && filler.write(block) == block.size())
        fill -= block.size();
    filler.close();
    return Free() <= bytes + block.size();
}

void SmallDisk::Refill() {
    QFile::remove(Path(QStringLiteral(".filler")));
}
