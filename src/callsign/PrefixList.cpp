#include "callsign/PrefixList.h"

#include "callsign/DefaultPrefixLists.h"
#include "callsign/DxccEntity.h"

#include <QMutex>
#include <array>
#include <atomic>

namespace {

struct PrefixListStore {
    PrefixListStore() { Reset(); }
    void Reset() {
        for (int row = 0; row < kEntityCount; ++row)
            lists[size_t(row)] = QString::fromLatin1(kDefaultPrefixLists[row]);
    }

    QMutex mutex; // guards replacement against snapshots taken on other threads
    std::array<QString, kEntityCount> lists;
    std::atomic<quint64> generation{1};
};

PrefixListStore& Store() {
    static PrefixListStore store;
    return store;
}

const QString& EmptyList() {
    static const QString empty = QStringLiteral(",,");
    return empty;
}

} // namespace

const QString& PrefixList(int row) {
    if (!IsEntityRow(row))
        return EmptyList();
    return Store().lists[size_t(row)];
}

void SetPrefixList(int row, const QString& list) {
    if (!IsEntityRow(row))
        return;
    PrefixListStore& store = Store();
    QMutexLocker lock(&store.mutex);
    store.lists[size_t(row)] = list;
    ++store.generation;
}

QString DefaultPrefixList(int row) {
    if (!IsEntityRow(row))
        return EmptyList();
    return QString::fromLatin1(kDefaultPrefixLists[row]);
}

void ResetPrefixLists() {
    PrefixListStore& store = Store();
    QMutexLocker lock(&store.mutex);
    store.Reset();
    ++store.generation;
}

quint64 PrefixListsGeneration() {
    return Store().generation.load();
}

std::vector<QString> PrefixListsSnapshot(quint64* generation) {
    PrefixListStore& store = Store();
    QMutexLocker lock(&store.mutex);
    if (generation)
        *generation = store.generation.load();
    return std::vector<QString>(store.lists.begin(), store.lists.end());
}
