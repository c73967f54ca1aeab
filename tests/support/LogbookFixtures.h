#pragma once
#include "logdb/QsoRecord.h"

#include <QString>
#include <array>
#include <vector>

// Logbook files as older versions of the program left them, and an independent recount of the
// statistics from the rows of a logbook file.

// Builds a logbook of schema `version` (4..10): no DateIdx before 6, the old QslSentIdx before 7,
// no Iota field before 9; [setup] holds `version`. Rows get the given [Comboland] values.
void BuildOldLogbook(const QString& path, int version, const std::vector<QsoRecord>& rows);

// A QSO with the fields the statistics read.
QsoRecord MakeQso(const QString& call, int entity, int mode, const QString& band, int qslRcvd = 0,
                  int qslSent = 1, double date = 45000.0);

// Counters as the statistics file should hold them, counted from the rows read straight from the
// file: state rows 331..378 also count on 330, province rows 52..64 on 51.
std::vector<qint32> RecountStats(const QString& logbookPath);
// The counters of a statistics file as stored.
std::vector<qint32> ReadStatsFile(const QString& statsPath);
// All rows of table logbook in insertion order.
std::vector<QsoRecord> ReadRows(const QString& logbookPath);
int ReadVersion(const QString& logbookPath);
