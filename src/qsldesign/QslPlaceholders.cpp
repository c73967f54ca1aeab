#include "qsldesign/QslPlaceholders.h"

namespace QslPlaceholders {

const QStringList& LabelFields() {
    static const QStringList fields{"country",   "qsl",    "call",    "name",     "address1",
                                    "address2",  "qth",    "cqzone",  "grid",     "power",
                                    "viaqslmgr", "qslmgr", "remarks", "callsort", "owncall"};
    return fields;
}

const QStringList& SlotKinds() {
    static const QStringList kinds{"date", "time", "mode", "band", "freq", "rstrcvd", "rstsent"};
    return kinds;
}

QString Quoted(const QString& name) {
    return QLatin1Char('\'') + name + QLatin1Char('\'');
}

QStringList All() {
    // The label's own fields in the order a card reads them, then the QSO slots.
    static const char* const fields[] = {"owncall", "call",     "callsort", "qslmgr", "viaqslmgr",
                                         "name",    "address1", "address2", "qth",    "qsl",
                                         "country", "grid",     "cqzone",   "power",  "remarks"};
    QStringList all;
    for (const char* field : fields)
        all << Quoted(QString::fromLatin1(field));
    for (const QString& kind : SlotKinds())
        for (int slot = 1; slot <= kSlots; ++slot)
            all << Quoted(kind + QString::number(slot));
    return all;
}

} // namespace QslPlaceholders
