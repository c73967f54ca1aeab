#pragma once
#include "interchange/ContestLogParser.h"

class CDreloDoc;
class MainFrameHost;
class QString;

// The file commands of the active logbook beside the ADIF ones: the contest-log imports, the
// SQL script and the label merge file. Each asks what it needs and shows its own messages.

// Cabrillo or TR-log: the open dialog, then "Import" on the chosen file.
void ImportContestLogCommand(MainFrameHost& host, CDreloDoc& doc, ContestLogType type);
// The "Import" dialog on a chosen file, with the callbook of the settings and the open
// QSL-manager database. A file that cannot be read ends the command without a message.
void ImportContestLogFile(MainFrameHost& host, CDreloDoc& doc, ContestLogType type, const QString& path);

// "Tab separated file": Export.txt in the current folder.
void ExportSqlScriptCommand(MainFrameHost& host, CDreloDoc& doc);
// Make textfile qso's marked "L" (mark 0) or "D" (mark 3): Qsllabel.txt in the current folder,
// then "Qsllabels", which may mark the QSOs as sent.
void ExportQslLabelsCommand(MainFrameHost& host, CDreloDoc& doc, int mark);
