#pragma once
#include <QString>

class UserFeedback;

// The statistics side file of a logbook: its name cut at the ".dat" of the file name, with
// ".cty" instead ("NAME.dat" has "NAME.cty"); New and Open always agree on it.
QString StatsFilePath(const QString& logbookPath);
// The award-credit side file, named the same way with ".dxc".
QString CreditFilePath(const QString& logbookPath);

// The file work of File, New: builds the logbook file when the path does not exist yet, then
// creates the statistics side file empty when it is missing. False when either fails (the
// message has been shown).
bool CreateLogbookFiles(const QString& path, UserFeedback* feedback);
