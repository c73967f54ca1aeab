#pragma once
#include <QString>
#include <functional>

class UserFeedback;

// The statistics side file of a logbook: its name cut at the ".dat" of the file name, with
// ".cty" instead ("NAME.dat" has "NAME.cty"); New and Open always agree on it. For a symbolic
// link, the name of the file it leads to.
QString StatsFilePath(const QString& logbookPath);
// The award-credit side file, named the same way with ".dxc".
QString CreditFilePath(const QString& logbookPath);

// True when the file at path can be opened as a logbook; else false with the message shown.
// Only reads the file.
bool IsLogbookFile(const QString& path, UserFeedback* feedback);

// The file work of File, New: builds the logbook file when the path does not exist yet (or
// checks that an existing file is a logbook), then creates the statistics side file empty when it
// is missing. False when either fails (the message has been shown); nothing is left behind then.
// made tells whether both files are new, so that a caller whose first open fails can take them
// away again with RemoveLogbookFiles.
// build, when given, builds the logbook file instead of BuildLogbookFile.
bool CreateLogbookFiles(const QString& path, UserFeedback* feedback, bool* made = nullptr,
                        const std::function<bool(const QString&)>& build = {});
// Removes a logbook file with what the engine keeps beside it, and its side files if asked.
void RemoveLogbookFiles(const QString& path, bool withSideFiles);
