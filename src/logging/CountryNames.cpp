#include "logging/CountryNames.h"

#include "callsign/DxccEntity.h"

const QStringList& CountryNames() {
    static const QStringList names = [] {
        QStringList list;
        list.reserve(kEntityCount);
        for (int row = 0; row < kEntityCount; ++row)
            list << EntityName(row);
        return list;
    }();
    return names;
}
