// The reference resolution: the lists are searched as strings, row after row, on every call.
#include "callsign/DxccEntity.h"
#include "callsign/EntityResolver.h"
#include "callsign/PrefixList.h"

#include <array>

namespace {

bool IsSeparator(QChar c) {
    return c == u'\\' || c == u'/' || c == u'-';
}

// Views of the current lists, taken once per resolution.
using ListViews = std::array<QStringView, kEntityCount>;

ListViews CurrentLists() {
    ListViews views;
    for (int row = 0; row < kEntityCount; ++row)
        views[size_t(row)] = PrefixList(row);
    return views;
}

// Tries every length k of w from 1 upwards and keeps the row of the last k that matched, so the
// longest matching prefix wins. Within one k the lowest row wins. The result stays 0 when no
// length matches.
int ScanLinear(const ListViews& lists, const QString& w) {
    int r = 0;
    const QString comma = QLatin1Char(',') + w;
    for (qsizetype k = 1; k <= w.size(); ++k) {
        const QStringView needle = QStringView(comma).first(k + 1); // "," and W's first k characters
        for (int row = 0; row < kEntityCount; ++row) {
            const QStringView list = lists[size_t(row)];
            const qsizetype pos = list.indexOf(needle);
            if (pos < 0)
                continue;
            const qsizetype after = pos + needle.size();
            // Only the first occurrence of the needle in a row is judged; a later one with a
            // better follower in the same row is ignored.
            const QChar next = after < list.size() ? list[after] : QChar();
            if (next == u',' || (next == u'$' && k == w.size())) {
                r = row;
                break;
            }
        }
    }
    return r;
}

} // namespace

int ResolveEntityLinear(QString callsign) {
    const ListViews lists = CurrentLists();
    QString& c = callsign;
    // A /MM call gives row 0 before any list is looked at; /M is cut off and /QRP removed wherever
    // it stands.
    if (c.endsWith(QLatin1String("/MM")))
        return 0;
    if (c.endsWith(QLatin1String("/M")))
        c.chop(2);
    c.remove(QLatin1String("/QRP"));

    QString w = c;
    while (!w.isEmpty() && IsSeparator(w.front()))
        w.remove(0, 1);
    while (!w.isEmpty() && IsSeparator(w.back()))
        w.chop(1);

    qsizetype p = -1;
    for (qsizetype i = 0; i < w.size() && p < 0; ++i)
        if (IsSeparator(w[i]))
            p = i;
    if (p >= 0) {
        const qsizetype n = w.size();
        // The shorter side of the first separator is taken. For "F/DL1ABC" (n=8, p=1) the part is
        // "F"; for "DL1ABC/P" (p=6, not below 4) the part is "P".
        const QString part = p < n / 2 ? w.left(p) : w.right(n - p - 1);
        if (!part.isEmpty()) {
            const QString enclosed = QLatin1Char(',') + part + QLatin1Char(',');
            for (int row = 0; row < kEntityCount; ++row)
                if (lists[size_t(row)].contains(enclosed))
                    return row;
        }
        // With no exact token, the prefix scan runs on that part alone, even when it is empty.
        w = part;
    }
    const int r = ScanLinear(lists, w);
    if (r > 0)
        return r;
    // A part that gives no row above 0 leads to a scan of the whole call, with its separators
    // kept.
    return ScanLinear(lists, c);
}
