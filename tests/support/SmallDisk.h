#pragma once
#include <QString>
#include <QTemporaryDir>

// A small file system of its own (tmpfs) for a test that must run out of disk space, or write to
// a read-only disk, at a chosen point. Mounting needs root; otherwise IsMounted() is false and
// SkipReason() says why, for GTEST_SKIP().
class SmallDisk {
public:
    enum Access { kWritable, kReadOnly };
    explicit SmallDisk(qint64 bytes, Access access = kWritable);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return m_mounted; }
    const QString& SkipReason() const { return m_skipReason; }
    QString Path(const QString& name) const;
    qint64 Free() const;
    // Fills the disk with a filler file until only `bytes` (whole blocks) are free; false when
    // less than that is free already.
    bool LeaveFree(qint64 bytes);
    // Removes the filler file again.
    void Refill();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_skipReason;
};
