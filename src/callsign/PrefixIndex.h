#pragma once
#include <QString>
#include <QStringView>
#include <vector>

// A character trie over the tokens of all 457 prefix lists. It answers the two questions that
// callsign resolution asks of the lists with exactly the answers a scan of the list strings
// gives, list quirks included: only the first token of a row that begins with a text counts for
// the prefix scan, text after the last comma is no token, row 0 takes part like any other row.
class PrefixIndex {
public:
    explicit PrefixIndex(std::vector<QString> lists);

    // The lowest row whose list contains ",part,"; -1 when no row does.
    int RowListing(QStringView part) const;

    // The prefix scan over w: for every length k from 1 to w's length, the lowest row whose first
    // occurrence of "," followed by w's first k characters is followed by ",", or by "$" when k is
    // w's whole length. The result is that row for the largest k that has one; 0 when none has.
    int ScanPrefixes(QStringView w) const;

private:
    struct Node {
        qint32 firstEdge = 0;
        qint32 edgeCount = 0;
        // Lowest rows whose first token beginning with this text ...
        qint32 minFull = -1; // ... is this text: the row matches any w starting with it
        qint32 minAny = -1;  // ... is this text or continues with "$": matches when w is this text
        // Lowest row listing this text as a complete token anywhere in its list.
        qint32 minExact = -1;
    };
    struct Edge {
        char16_t ch;
        qint32 node;
    };

    int Child(int node, char16_t ch) const;
    int LinearRowListing(QStringView part) const;
    int LinearScanFrom(QStringView w, qsizetype firstLength, int r) const;

    std::vector<QString> m_lists; // kept for texts with commas, which span several tokens
    std::vector<Node> m_nodes;
    std::vector<Edge> m_edges;
    qint32 m_rootTable[128]; // child of the root per ASCII character, -1 for none
};
