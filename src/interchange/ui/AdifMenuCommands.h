#pragma once
#include "interchange/AdifExport.h"

class CDreloDoc;
class ProgressReporter;
class QWidget;

// The ADIF commands of the logbook menus, each a whole command: file dialog, wait cursor,
// status-bar progress (when a reporter is given) and the closing messages.

// File, Export: "Adif file" (AdifSelection::All) and the two label exports of QSOs marked "L" or
// "D". Asks for the file ("Save Adif file"); the whole export ends with "Ready, Made Adif File...",
// a label export with the "Qsllabels" dialog, whose box sets the exported QSOs to QSL sent "Y".
void ExportAdifCommand(QWidget* parent, CDreloDoc& doc, AdifSelection selection,
                       ProgressReporter* progress = nullptr);

// File, Import: "Adif file". Asks for the file ("Load Adif file"), adds its new QSOs, shows the
// counts and, when some QSOs were questionable, opens error.txt (current folder) in the desktop's
// text editor.
void ImportAdifCommand(QWidget* parent, CDreloDoc& doc, ProgressReporter* progress = nullptr);
