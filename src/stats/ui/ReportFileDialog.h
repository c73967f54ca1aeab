#pragma once
#include <QString>

class QWidget;

// "Save Report": the save dialog of the text reports and lists, starting in the current folder
// with "Report.txt"; asks before replacing a file. Empty when cancelled.
QString AskReportFileName(QWidget* parent);
