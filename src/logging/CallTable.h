#pragma once
#include "logdb/DaoRecordset.h"

#include <QByteArray>
#include <QString>
#include <vector>

class DaoDatabase;
class DaoTableDef;
class ProgressReporter;

// The callsign of every logbook row with its bookmark, in the table's own order, read once: the
// QSO-and-QSL window looks calls up in it. The calls stand in one block of text, so a substring
// search runs over a few megabytes without visiting half a million strings.
class CallTable {
public:
    // Reads every row with the status progress bar ("Reading all records") following the
    // share of rows read; the text is cleared at the end. False when the table cannot be read.
    bool Read(DaoTableDef& logbook, ProgressReporter* progress);
    void Append(DaoBookmark bookmark, const QString& call);
    void Clear();

    int Size() const { return int(m_bookmarks.size()); }
    DaoBookmark Bookmark(int entry) const { return m_bookmarks[size_t(entry)]; }
    QString Call(int entry) const;
    // The entries whose callsign contains `text` anywhere (case-sensitive), in table order; none
    // for an empty text.
    std::vector<int> Find(const QString& text) const;

private:
    QByteArray m_text; // each call followed by '\n'
    std::vector<int> m_starts;
    std::vector<DaoBookmark> m_bookmarks;
};
