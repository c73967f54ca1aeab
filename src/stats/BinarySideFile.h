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

    // Opens and locks the file. A missing or empty one is first made whole as `records` copies of
    // `fill`, written to a temporary file that is renamed into place, so a full disk or a crash
    // never leaves a short file under the name. False when it cannot be made, opened or locked;
    // error then says why. made tells whether the file was made here.
    bool Open(const QString& path, const QByteArray& fill, int records, QString* error = nullptr,
              bool* made = nullptr);
    // Closes the file after moving what was written to the disk; false when that failed.
    bool Close();
    bool IsOpen() const { return m_fd >= 0; }
    const QString& Path() const { return m_path; }
    qint64 Size() const;

    // Reads `size` bytes at `position`; the part past the end of the file reads as zeros.
    bool Read(qint64 position, char* data, qint64 size) const;
    bool Write(qint64 position, const char* data, qint64 size);
    // Replaces the whole contents at once: through a temporary file renamed into place, so that
    // the old contents stay whole if the new ones cannot all be written.
    bool WriteAll(const QByteArray& data, QString* error = nullptr);

private:
    int m_fd = -1;
    QString m_path;
};
