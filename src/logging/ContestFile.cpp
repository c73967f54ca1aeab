#include "logging/ContestFile.h"

#include "common/AppDirectory.h"
#include "common/UserFeedback.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>

namespace {

struct Field {
    int offset;
    int size;
};
// Date, time, callsign, band, mode.
constexpr std::array<Field, 5> kFields = {{{0, 11}, {11, 6}, {17, 13}, {30, 4}, {34, 7}}};

const QString kFileName = QStringLiteral("contest.bin");

void Put(char* record, Field field, const QString& text) {
    // At most size-1 characters, so the NUL always fits; the rest stays zero.
    const QByteArray bytes = text.toLatin1().left(field.size - 1);
    std::copy(bytes.begin(), bytes.end(), record + field.offset);
}

QString Take(const char* record, Field field) {
    const char* begin = record + field.offset;
    int length = 0;
    while (length < field.size && begin[length] != '\0')
        ++length;
    QString text = QString::fromLatin1(begin, length);
    // Control bytes of a damaged file never reach the list.
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    return text;
}

} // namespace

namespace ContestFile {

QString DefaultPath() {
    return AppDirectory() + kFileName;
}

QString PathToLoad() {
    const QString exact = DefaultPath();
    if (QFileInfo::exists(exact))
        return exact;
    const QDir folder(AppDirectory());
    for (const QString& name : folder.entryList(QDir::Files))
        if (name.compare(kFileName, Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    return exact;
}

QByteArray Encode(const std::vector<ContestRow>& rows) {
    QByteArray bytes(qsizetype(rows.size()) * kRecordSize, '\0');
    char* record = bytes.data();
    for (const ContestRow& row : rows) {
        Put(record, kFields[0], row.date);
        Put(record, kFields[1], row.time);
        Put(record, kFields[2], row.call);
        Put(record, kFields[3], row.band);
        Put(record, kFields[4], row.mode);
        record += kRecordSize;
    }
    return bytes;
}

Decoded Decode(const QByteArray& bytes) {
    Decoded decoded;
    const qsizetype whole = bytes.size() / kRecordSize;
    decoded.rows.reserve(size_t(whole));
    for (qsizetype i = 0; i < whole; ++i) {
        const char* record = bytes.constData() + i * kRecordSize;
        decoded.rows.push_back({Take(record, kFields[0]), Take(record, kFields[1]), Take(record, kFields[2]),
                                Take(record, kFields[3]), Take(record, kFields[4])});
    }
    decoded.leftoverBytes = int(bytes.size() - whole * kRecordSize);
    return decoded;
}

bool Save(const QString& path, const std::vector<ContestRow>& rows, UserFeedback* feedback) {
    // Written beside the old file and put in its place at the end: a failed write leaves the
    // old list whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (feedback)
            feedback->ShowMessage(QStringLiteral("Could not make binary file..."));
        return false;
    }
    const QByteArray bytes = Encode(rows);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (feedback)
            feedback->ShowMessage(QStringLiteral("The contest list could not be written to %1:\n%2")
                                      .arg(path, file.errorString()));
        return false;
    }
    return true;
}

std::optional<std::vector<ContestRow>> Load(const QString& path, UserFeedback* feedback) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (feedback)
            feedback->ShowMessage(QStringLiteral("Could not open binary file..."));
        return std::nullopt;
    }
    // A contest list has a few thousand rows; a file far beyond that is no contest list.
    constexpr qint64 kLargest = qint64(kRecordSize) * 10'000'000;
    if (file.size() > kLargest) {
        if (feedback)
            feedback->ShowMessage(QStringLiteral("%1 is too large for a contest list.").arg(path));
        return std::nullopt;
    }
    Decoded decoded = Decode(file.readAll());
    if (decoded.leftoverBytes != 0 && feedback)
        feedback->ShowMessage(QStringLiteral("%1 ends in %2 bytes that are no whole 41-byte record; "
                                             "they were not loaded.")
                                  .arg(path)
                                  .arg(decoded.leftoverBytes));
    return std::move(decoded.rows);
}

} // namespace ContestFile
