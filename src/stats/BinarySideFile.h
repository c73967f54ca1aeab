#pragma once
#include <QByteArray>
#include <QString>

// A fixed-layout binary file beside a logbook, held open read-write and locked exclusively for
// as long as the logbook is open, so no second program or second window can write to it.
class BinarySideFile {
public:
    BinarySideFile() = default;
    ~BinarySideFile();
    BinarySideFile(const BinarySideFile&) = delete;
    BinarySideFile& operator=(const BinarySideFile&) = delete;

    // Creates the file when missing, opens and locks it; when it is empty, fills it with
    // `records` copies of `fill`. False when it cannot be opened or is locked by someone else.
    bool Open(const QString& path, const QByteArray& fill, int records);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    const QString& Path() const { return m_path; }
    qint64 Size() const;

    // Reads `size` bytes at `position`; the part past the end of the file reads as zeros.
    bool Read(qint64 position, char* data, qint64 size) const;
    bool Write(qint64 position, const char* data, qint64 size);
    // Replaces the whole contents.
    bool WriteAll(const QByteArray& data);

private:
    int m_fd = -1;
    QString m_path;
};
