#pragma once
#include <QString>
#include <QStringList>

// An award file (".awd" in the program's folder): first line exactly "#Award", then one member
// per line ("number<TAB>call"; a line without a tab is both); lines beginning "#" are comments.

// The titles (names without ".awd") of the award files in a folder, sorted.
QStringList AwardTitles(const QString& folder);

enum class AwardFileResult { Ok, CannotRead, NotAnAwardFile, TooLarge };

// Reads the member lines of an award file, in file order.
AwardFileResult ReadAwardFile(const QString& path, QStringList* members);
// The same from the file's bytes (Ok or NotAnAwardFile).
AwardFileResult ParseAwardFile(const QByteArray& bytes, QStringList* members);
// The message for a failed read.
QString AwardFileMessage(AwardFileResult result);

// Award files hold member lists, not more than this.
inline constexpr qint64 kMaxAwardFileSize = 32 * 1024 * 1024;

struct AwardMember {
    QString number;
    QString call;
};
// The number is the text before the first tab, the call the text after the last one, without
// surrounding blanks and in capitals, as the logbook keeps calls.
AwardMember SplitMember(const QString& line);
