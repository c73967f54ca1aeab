#pragma once

class DaoDatabase;

// A logbook that is open for writing carries a mark in its file header, and a clean close takes
// it away again. A mark found when the file is opened means that the last program to write it
// ended without closing it (a crash, a kill, a power cut), so the counters kept beside the rows
// may lag behind them.
bool ReadOpenMark(DaoDatabase& db, bool* marked);
bool WriteOpenMark(DaoDatabase& db, bool marked);
