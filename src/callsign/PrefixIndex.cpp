/*
 * Builds a character trie over the comma-separated tokens of every row, then answers the
 * exact-token and prefix-scan questions by walking it. The constructor grows the trie through a
 * hash map of edges and records, per node, the lowest rows that satisfy each kind of match. It
 * then flattens the edges into one sorted run per node plus a 128-entry table for the root's ASCII
 * children. Child follows one edge, and RowListing and ScanPrefixes walk whole texts. Texts
 * holding a comma are searched in the kept list strings instead, because a trie path never crosses
 * a token boundary.
 */
#include "callsign/PrefixIndex.h"

#include <algorithm>
#include <unordered_map>

namespace {

constexpr char16_t kComma = u',';
constexpr char16_t kDollar = u'$';

void SetIfUnset(qint32& slot, int row) {
    if (slot < 0)
        slot = row;
}

} // namespace

PrefixIndex::PrefixIndex(std::vector<QString> lists) : m_lists(std::move(lists)) {
    // While the trie grows its edges live in a hash map keyed by (node, character), so that the
    // cost per list character stays constant whatever characters a replaced list holds.
    std::unordered_map<quint64, qint32> children;
    // Only the first token of a row that starts with a text may set that node's rows. This matches
    // the first-occurrence rule of a string search. Rows are visited in increasing order, so the
    // first setter is also the lowest row.
    std::vector<int> lastRow(1, -1); // per node: the row whose first token with this text was seen
    m_nodes.resize(1);
    auto grow = [&](qint32 node, char16_t ch) {
        // The key holds the node index above the 16-bit character. A new child's index is the node
        // count taken before emplace_back adds it.
        const auto [it, added] = children.try_emplace((quint64(node) << 16) | ch, qint32(m_nodes.size()));
        if (added) {
            m_nodes.emplace_back();
            lastRow.push_back(-1);
        }
        return it->second;
    };

    for (int row = 0; row < int(m_lists.size()); ++row) {
        const QString& list = m_lists[size_t(row)];
        // Tokens start after each comma, so text before the first comma is never indexed.
        qsizetype comma = list.indexOf(kComma);
        while (comma >= 0) {
            const qsizetype start = comma + 1;
            const qsizetype next = list.indexOf(kComma, start);
            // The piece after the last comma has no closing comma. It can still count through a
            // following "$", but never as a full or exact token.
            const bool terminated = next >= 0;
            const qsizetype end = terminated ? next : list.size();
            qint32 node = 0;
            for (qsizetype i = start; i < end; ++i) {
                node = grow(node, list[i].unicode());
                if (lastRow[size_t(node)] == row)
                    continue; // an earlier token of this row begins with the same text
                lastRow[size_t(node)] = row;
                // What follows this text at its first occurrence decides whether the row matches.
                Node& n = m_nodes[size_t(node)];
                const bool followedByComma = i + 1 == end && terminated;
                // For the token "KH6$", the node "KH6" is followed by "$" and gets the row in
                // minAny only; the nodes "K" and "KH" get nothing.
                const bool followedByDollar = i + 1 < end && list[i + 1] == kDollar;
                if (followedByComma) {
                    SetIfUnset(n.minFull, row);
                    SetIfUnset(n.minAny, row);
                } else if (followedByDollar) {
                    SetIfUnset(n.minAny, row);
                }
            }
            // end > start skips the empty token between two adjacent commas, which would otherwise
            // set the root's minExact.
            if (terminated && end > start)
                SetIfUnset(m_nodes[size_t(node)].minExact, row);
            comma = next;
        }
    }

    // Flatten: each node's children become one run of edges sorted by character.
    struct Link {
        qint32 parent;
        char16_t ch;
        qint32 child;
    };
    std::vector<Link> links;
    links.reserve(children.size());
    for (const auto& [key, child] : children)
        links.push_back({qint32(key >> 16), char16_t(key & 0xFFFF), child});
    // Sorting by parent and then by character makes each node's edges contiguous and ordered,
    // which Child's binary search needs.
    std::sort(links.begin(), links.end(), [](const Link& a, const Link& b) {
        return a.parent != b.parent ? a.parent < b.parent : a.ch < b.ch;
    });
    m_edges.reserve(links.size());
    for (const Link& link : links) {
        Node& parent = m_nodes[size_t(link.parent)];
        // After the sort, the first edge seen for a parent marks where its run starts.
        if (parent.edgeCount == 0)
            parent.firstEdge = qint32(m_edges.size());
        ++parent.edgeCount;
        m_edges.push_back({link.ch, link.child});
    }
    std::fill(std::begin(m_rootTable), std::end(m_rootTable), -1);
    for (qint32 e = 0; e < m_nodes[0].edgeCount; ++e) {
        const Edge& edge = m_edges[size_t(m_nodes[0].firstEdge + e)];
        // Root children above ASCII live only in the edge run and are found through the search in
        // Child.
        if (edge.ch < 128)
            m_rootTable[edge.ch] = edge.node;
    }
}

int PrefixIndex::Child(int node, char16_t ch) const {
    // For the root and an ASCII character the table answer is final, -1 included.
    if (node == 0 && ch < 128)
        return m_rootTable[ch];
    const Node& n = m_nodes[size_t(node)];
    const Edge* first = m_edges.data() + n.firstEdge;
    const Edge* last = first + n.edgeCount;
    // Runs of up to 8 edges are scanned in order; longer runs are binary searched by character.
    if (n.edgeCount <= 8) {
        for (const Edge* e = first; e != last; ++e)
            if (e->ch == ch)
                return e->node;
        return -1;
    }
    const Edge* e =
        std::lower_bound(first, last, ch, [](const Edge& edge, char16_t c) { return edge.ch < c; });
    return e != last && e->ch == ch ? e->node : -1;
}

int PrefixIndex::RowListing(QStringView part) const {
    // An empty text or one with a comma cannot be a single trie path, so the lists are searched as
    // strings.
    if (part.isEmpty() || part.contains(kComma))
        return LinearRowListing(part);
    int node = 0;
    for (QChar c : part) {
        node = Child(node, c.unicode());
        if (node < 0)
            return -1;
    }
    // The node reached has minExact -1 when the text only ever starts longer tokens.
    return m_nodes[size_t(node)].minExact;
}

int PrefixIndex::ScanPrefixes(QStringView w) const {
    int r = 0;
    int node = 0;
    const qsizetype n = w.size();
    for (qsizetype k = 1; k <= n; ++k) {
        const char16_t ch = w[k - 1].unicode();
        // From this length on the needle spans a comma, so the string scan resumes at k with the
        // row found so far.
        if (ch == kComma)
            return LinearScanFrom(w, k, r); // the text now spans tokens
        node = Child(node, ch);
        if (node < 0)
            break; // no token begins with this text, so none with a longer one
        const Node& hit = m_nodes[size_t(node)];
        // Shorter prefixes count only when a token ends exactly there (minFull). At the full
        // length a following "$" counts too (minAny). For w "KH6" with the token "KH6$" in row 40,
        // k=3 gives 40.
        const int row = k == n ? hit.minAny : hit.minFull;
        // A later, longer match overwrites the earlier row, so the longest matching length
        // decides.
        if (row >= 0)
            r = row;
    }
    return r;
}

int PrefixIndex::LinearRowListing(QStringView part) const {
    QString enclosed;
    enclosed.append(QLatin1Char(',')).append(part).append(QLatin1Char(','));
    for (size_t row = 0; row < m_lists.size(); ++row)
        if (m_lists[row].contains(enclosed))
            return int(row);
    return -1;
}

// firstLength is the first length whose needle contains a comma; r carries the row found for the
// shorter lengths.
int PrefixIndex::LinearScanFrom(QStringView w, qsizetype firstLength, int r) const {
    const qsizetype n = w.size();
    for (qsizetype k = firstLength; k <= n; ++k) {
        QString needle;
        needle.append(QLatin1Char(',')).append(w.first(k));
        bool anywhere = false;
        for (size_t row = 0; row < m_lists.size(); ++row) {
            const QString& list = m_lists[row];
            const qsizetype pos = list.indexOf(needle);
            if (pos < 0)
                continue;
            anywhere = true;
            const qsizetype after = pos + needle.size();
            const char16_t next = after < list.size() ? list[after].unicode() : 0;
            if (next == kComma || (next == kDollar && k == n)) {
                r = int(row);
                break;
            }
        }
        // Once no row holds ",", plus the first k characters, no row holds a longer needle either,
        // so the scan ends.
        if (!anywhere)
            break; // no list holds this text, so none holds a longer one
    }
    return r;
}
