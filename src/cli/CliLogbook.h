#pragma once
#include <QString>

class CDreloDoc;

// Opens a logbook for a command as the program does; on failure says why on standard error when
// no message has said it yet.
bool OpenLogbookForCli(CDreloDoc& doc, const QString& path);
