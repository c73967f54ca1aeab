#pragma once
#include "logging/ContestList.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

class UserFeedback;

// "contest.bin": the contest list as a sequence of 41-byte records without a header, top row
// first. Each record holds five NUL-terminated texts in fields of 11, 6, 13, 4 and 7 bytes:
// date, time, callsign, band and mode name; bytes after a NUL carry no meaning.
namespace ContestFile {

inline constexpr int kRecordSize = 41;

// The file in the program's folder.
QString DefaultPath();
// The file that "Load list from file" reads: the default path, or a file in the same folder
// whose name differs from it only in case ("Contest.bin").
QString PathToLoad();

QByteArray Encode(const std::vector<ContestRow>& rows);

struct Decoded {
    std::vector<ContestRow> rows;
    int leftoverBytes = 0; // bytes after the last whole record
};
// Every whole record; a field without a NUL is read to its end.
Decoded Decode(const QByteArray& bytes);

// Writes the rows, replacing the file. "Could not make binary file..." when it cannot be made.
bool Save(const QString& path, const std::vector<ContestRow>& rows, UserFeedback* feedback);
// Reads the rows. "Could not open binary file..." when it cannot be opened (nothing is
// returned); a file that ends in part of a record gives its whole records and says so.
std::optional<std::vector<ContestRow>> Load(const QString& path, UserFeedback* feedback);

} // namespace ContestFile
