/*
 * Keeps one registry per peer type, a function-local static vector of document/window pairs, so
 * contest lists and entry forms never mix. Windows add themselves with their document and remove
 * themselves by pointer alone. Queries return a document's windows in the order they registered.
 */
#include "logging/LogbookPeers.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Each instantiation for a type T owns its own vector.
template <class T> std::vector<std::pair<const CDreloDoc*, T*>>& Registry() {
    static std::vector<std::pair<const CDreloDoc*, T*>> peers;
    return peers;
}

template <class T> void Add(const CDreloDoc* doc, T* peer) {
    // A null document or window is not stored, so no query can ever return it.
    if (doc && peer)
        Registry<T>().emplace_back(doc, peer);
}

// Every pair holding the window is dropped, whatever its document, including duplicates from
// repeated adds.
template <class T> void Remove(T* peer) {
    auto& peers = Registry<T>();
    peers.erase(
        std::remove_if(peers.begin(), peers.end(), [peer](const auto& p) { return p.second == peer; }),
        peers.end());
}

template <class T> QList<T*> Of(const CDreloDoc* doc) {
    QList<T*> found;
    for (const auto& [owner, peer] : Registry<T>())
        if (owner == doc)
            found.push_back(peer);
    return found;
}

} // namespace

namespace LogbookPeers {

void AddContest(CDreloDoc* doc, ContestList* contest) {
    Add(doc, contest);
}
void RemoveContest(ContestList* contest) {
    Remove(contest);
}
void AddEntryForm(CDreloDoc* doc, QsoEntryModel* form) {
    Add(doc, form);
}
void RemoveEntryForm(QsoEntryModel* form) {
    Remove(form);
}
QList<ContestList*> Contests(const CDreloDoc* doc) {
    return Of<ContestList>(doc);
}
QList<QsoEntryModel*> EntryForms(const CDreloDoc* doc) {
    return Of<QsoEntryModel>(doc);
}

} // namespace LogbookPeers
