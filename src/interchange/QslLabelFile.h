#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

class CDreloDoc;

inline constexpr char kQslLabelFileName[] = "Qsllabel.txt";
inline constexpr char kQslLabelExists[] = "File Qsllabel.txt already exist,\ndelete and make a new file ?  ";
inline constexpr char kQslLabelCannotCreate[] = "Can't open/create file Qsllabel.txt...\n";
inline constexpr char kQslLabelMade[] =
    "File \"QslLabel.txt\" made. This file can be\nused in a wordprocessor to merge "
    "qsllabels.\nSee for examples in the directory where you\ninstalled Drelo.";

// One QSO on a label.
struct QslLabelRecord {
    QString date; // dd-mm-yyyy
    QString time; // hh:mm
    QString call;
    QString qslMgr;
    QString sortKey; // the manager when there is one, else the call
    QString sent;
    QString band;
    QString freq;
    QString mode;
    bool qslReceived = false;
};

// The QSOs marked `mark` ([Qslsent] 0 for "L", 3 for "D"), one list per entity row (457), each in
// the order of the QSL-sent index.
std::vector<std::vector<QslLabelRecord>> CollectQslLabels(CDreloDoc& doc, int mark);

// The mail-merge text: a header line, then per entity row in order its labels; with
// `threePerLine` up to three QSOs of one call (compared without regard to case) share a line.
// Each line ends with the greeting for `ownCall` ("*** Thanks for Qsl ... ***" after a received
// card, "***** Please Qsl ... *****" otherwise). A field holding a comma or a double quote is put
// in double quotes. CR LF line ends, UTF-8.
QByteArray QslLabelText(const std::vector<std::vector<QslLabelRecord>>& labels, bool threePerLine,
                        const QString& ownCall);

// Collects and writes the file; false when it cannot be written.
bool WriteQslLabelFile(CDreloDoc& doc, int mark, bool threePerLine, const QString& ownCall,
                       const QString& path, int* labelCount = nullptr);
