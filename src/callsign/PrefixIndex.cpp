#include "callsign/PrefixIndex.h"

#include <algorithm>
#include <map>

namespace {

constexpr char16_t kComma = u',';
constexpr char16_t kDollar = u'$';

// The trie while it grows: children in maps, flattened into edge arrays afterwards.
struct BuildNode {
    std::map<char16_t, int> children;
    int lastRow = -1; // the row whose first token with this text was already seen
    int minFull = -1;
    int minAny = -1;
    int minExact = -1;
};

int GrowChild(std::vector<BuildNode>& nodes, int node, char16_t ch) {
    auto it = nodes[size_t(node)].children.find(ch);
    if (it != nodes[size_t(node)].children.end())
        return it->second;
    int child = int(nodes.size());
    nodes[size_t(node)].children.emplace(ch, child);
    nodes.emplace_back();
    return child;
}

void SetIfUnset(int& slot, int row) {
    if (slot < 0)
        slot = row;
}

} // namespace

PrefixIndex::PrefixIndex(std::vector<QString> lists) : m_lists(std::move(lists)) {
    std::vector<BuildNode> build(1);
    for (int row = 0; row < int(m_lists.size()); ++row) {
        const QString& list = m_lists[size_t(row)];
        qsizetype comma = list.indexOf(kComma);
        while (comma >= 0) {
            const qsizetype start = comma + 1;
            const qsizetype next = list.indexOf(kComma, start);
            const bool terminated = next >= 0;
            const qsizetype end = terminated ? next : list.size();
            int node = 0;
            for (qsizetype i = start; i < end; ++i) {
                node = GrowChild(build, node, list[i].unicode());
                BuildNode& n = build[size_t(node)];
                if (n.lastRow == row)
                    continue; // an earlier token of this row begins with the same text
                n.lastRow = row;
                // What follows this text at its first occurrence decides whether the row matches.
                const bool followedByComma = i + 1 < end ? false : terminated;
                const bool followedByDollar = i + 1 < end && list[i + 1] == kDollar;
                if (followedByComma) {
                    SetIfUnset(n.minFull, row);
                    SetIfUnset(n.minAny, row);
                } else if (followedByDollar) {
                    SetIfUnset(n.minAny, row);
                }
            }
            if (terminated && end > start)
                SetIfUnset(build[size_t(node)].minExact, row);
            comma = next;
        }
    }

    // Flatten: each node's children become one run of edges sorted by character.
    m_nodes.resize(build.size());
    for (size_t i = 0; i < build.size(); ++i) {
        Node& n = m_nodes[i];
        n.minFull = build[i].minFull;
        n.minAny = build[i].minAny;
        n.minExact = build[i].minExact;
        n.firstEdge = qint32(m_edges.size());
        n.edgeCount = qint32(build[i].children.size());
        for (const auto& [ch, child] : build[i].children)
            m_edges.push_back({ch, qint32(child)});
    }
    std::fill(std::begin(m_rootTable), std::end(m_rootTable), -1);
    for (const auto& [ch, child] : build[0].children)
        if (ch < 128)
            m_rootTable[ch] = child;
}

int PrefixIndex::Child(int node, char16_t ch) const {
    if (node == 0 && ch < 128)
        return m_rootTable[ch];
    const Node& n = m_nodes[size_t(node)];
    const Edge* first = m_edges.data() + n.firstEdge;
    const Edge* last = first + n.edgeCount;
    for (const Edge* e = first; e != last; ++e)
        if (e->ch == ch)
            return e->node;
    return -1;
}

int PrefixIndex::RowListing(QStringView part) const {
    if (part.isEmpty() || part.contains(kComma))
        return LinearRowListing(part);
    int node = 0;
    for (QChar c : part) {
        node = Child(node, c.unicode());
        if (node < 0)
            return -1;
    }
    return m_nodes[size_t(node)].minExact;
}

int PrefixIndex::ScanPrefixes(QStringView w) const {
    int r = 0;
    int node = 0;
    const qsizetype n = w.size();
    for (qsizetype k = 1; k <= n; ++k) {
        const char16_t ch = w[k - 1].unicode();
        if (ch == kComma)
            return LinearScanFrom(w, k, r); // the text now spans tokens
        node = Child(node, ch);
        if (node < 0)
            break; // no token begins with this text, so none with a longer one
        const Node& hit = m_nodes[size_t(node)];
        const int row = k == n ? hit.minAny : hit.minFull;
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
        if (!anywhere)
            break; // no list holds this text, so none holds a longer one
    }
    return r;
}
