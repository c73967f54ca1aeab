/*
 * Holds one comma-delimited prefix list per entity row in a function-local static list, each row
 * starting as ",,". Reads outside 0..kEntityCount-1 give an empty string, and writes there are
 * ignored.
 */
#include "callsign/PrefixList.h"

#include "callsign/DxccEntity.h"

#include <QStringList>

// Placeholder: every row starts empty (",,") until the real lists are merged.
namespace {
QStringList& Lists() {
    static QStringList lists(kEntityCount, QStringLiteral(",,"));
    return lists;
}
} // namespace

const QString& PrefixList(int row) {
    static const QString empty;
    if (row < 0 || row >= kEntityCount)
        return empty;
    return Lists().at(row);
}

void SetPrefixList(int row, const QString& list) {
    if (row >= 0 && row < kEntityCount)
        Lists()[row] = list;
}

QString DefaultPrefixList(int) {
    return QStringLiteral(",,");
}

void ResetPrefixLists() {
    Lists() = QStringList(kEntityCount, QStringLiteral(",,"));
}
