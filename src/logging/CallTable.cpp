#include "logging/CallTable.h"

#include "common/ProgressReporter.h"
#include "logdb/DaoDatabase.h"
#include "logdb/DaoTableDef.h"
#include "logdb/DbFieldInfo.h"

#include <QByteArrayMatcher>
#include <algorithm>
#include <cstring>
#include <sqlite3.h>

bool CallTable::Read(DaoTableDef& logbook, ProgressReporter* progress) {
    Clear();
    DaoDatabase* db = logbook.Database();
    if (!db || !db->IsOpen())
        return false;
    const QByteArray table = QuoteIdentifier(logbook.Name());
    qint64 total = 0;
    {
        SqliteStatement count(db->Handle(), "SELECT count(*) FROM " + table);
        if (count.IsValid() && count.Step() == SQLITE_ROW)
            total = count.ColumnInt(0);
    }
    SqliteStatement rows(db->Handle(), "SELECT rowid, [Call] FROM " + table + " ORDER BY rowid");
    if (!rows.IsValid())
        return false;
    m_bookmarks.reserve(size_t(total));
    m_starts.reserve(size_t(total));
    m_text.reserve(total * 8);
    if (progress) {
        progress->CreateStatusProgress(100);
        progress->SetStatusText(QStringLiteral("Reading all records"));
    }
    int shown = -1;
    int rc;
    while ((rc = rows.Step()) == SQLITE_ROW) {
        const auto* call = reinterpret_cast<const char*>(sqlite3_column_text(rows.Get(), 1));
        int length = sqlite3_column_bytes(rows.Get(), 1);
        // Trailing blanks of the fixed-width column are no part of the call; a line end in a
        // damaged row must not split the block.
        if (!call)
            length = 0;
        while (length > 0 && call[length - 1] == ' ')
            --length;
        m_bookmarks.push_back(rows.ColumnInt(0));
        m_starts.push_back(int(m_text.size()));
        const qsizetype start = m_text.size();
        if (length > 0)
            m_text.append(call, length);
        if (length > 0 && memchr(call, '\n', size_t(length)))
            std::replace(m_text.begin() + start, m_text.end(), '\n', ' ');
        m_text += '\n';
        if (progress && total > 0) {
            const int percent = int(qint64(m_bookmarks.size()) * 100 / total);
            if (percent != shown)
                progress->SetProgress(shown = std::min(percent, 100));
        }
    }
    if (progress) {
        progress->DestroyStatusProgress();
        progress->SetStatusText(QString());
    }
    return rc == SQLITE_DONE;
}

void CallTable::Append(DaoBookmark bookmark, const QString& call) {
    m_bookmarks.push_back(bookmark);
    m_starts.push_back(int(m_text.size()));
    m_text += QString(call).replace(QLatin1Char('\n'), QLatin1Char(' ')).toUtf8();
    m_text += '\n';
}

void CallTable::Clear() {
    m_text.clear();
    m_starts.clear();
    m_bookmarks.clear();
}

QString CallTable::Call(int entry) const {
    const int start = m_starts[size_t(entry)];
    const int end = entry + 1 < Size() ? m_starts[size_t(entry) + 1] - 1 : int(m_text.size()) - 1;
    return QString::fromUtf8(m_text.constData() + start, end - start);
}

std::vector<int> CallTable::Find(const QString& text) const {
    std::vector<int> found;
    const QByteArray needle = text.toUtf8();
    if (needle.isEmpty() || needle.contains('\n'))
        return found;
    const QByteArrayMatcher matcher(needle);
    qsizetype from = 0;
    while ((from = matcher.indexIn(m_text, from)) >= 0) {
        // The entry the match is in; the next search starts at the entry after it.
        const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), int(from));
        const int entry = int(it - m_starts.begin()) - 1;
        found.push_back(entry);
        if (entry + 1 >= Size())
            break;
        from = m_starts[size_t(entry) + 1];
    }
    return found;
}
