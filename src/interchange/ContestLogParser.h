#pragma once
#include <QDateTime>
#include <QString>

// The contest-log formats the logbook imports.
enum class ContestLogType {
    Cabrillo = 1, // lines beginning "QSO:", at least 61 characters, in the columns of the
                  // Cabrillo QSO template
    TrLog = 2,    // TR-log data lines: the band in the first 3 characters, at least 52
                  // characters, fixed columns
};

// One QSO line of a contest log.
struct ContestQso {
    QString freq; // the logbook's frequency text ("14.025.0")
    QString band; // FrequencyToBand of freq
    int mode = 0;
    QDateTime when; // UTC; invalid when the date or time did not parse
    QString call;   // capitals, without trailing blanks
    QString rcvd;
    QString sent;
};

// Parses one line (without its line end); false for a line that is no QSO line of the type.
// `mode` carries the mode from line to line: a mode the format does not name keeps the one of
// the line before (CW at the start).
bool ParseCabrilloLine(const QString& line, int* mode, ContestQso* qso);
bool ParseTrLogLine(const QString& line, int* mode, ContestQso* qso);
bool ParseContestLine(ContestLogType type, const QString& line, int* mode, ContestQso* qso);

// The logbook's frequency text of a kilohertz figure: "14025" gives "14.025.0".
QString CabrilloFrequencyText(const QString& kilohertz);
