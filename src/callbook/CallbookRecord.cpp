/*
 * Builds display lines from a CallbookRecord's fields, leaving out empty parts so that no stray
 * separators appear.
 */
#include "callbook/CallbookRecord.h"

#include <QStringList>

namespace {

// Keeps the non-empty parts in order and joins them. In QthLine, city OTTAWA, state ON and an
// empty zip give "OTTAWA, ON"; all parts empty give an empty string.
QString JoinNonEmpty(const QStringList& parts, const QString& separator) {
    QStringList kept;
    for (const QString& p : parts)
        if (!p.isEmpty())
            kept.push_back(p);
    return kept.join(separator);
}

} // namespace

QString CallbookRecord::FullName() const {
    const QString name = JoinNonEmpty({firstName, middleInitial, lastName, suffix}, QStringLiteral(" "));
    return name.isEmpty() ? entityName : name;
}

QString CallbookRecord::StreetLine() const {
    if (!street.isEmpty())
        return street;
    return poBox.isEmpty() ? QString() : QStringLiteral("PO Box ") + poBox;
}

QString CallbookRecord::QthLine() const {
    const QString region = JoinNonEmpty({state, zip}, QStringLiteral(" "));
    return JoinNonEmpty({city, region}, QStringLiteral(", "));
}

QString CallbookRecord::AddressLine() const {
    return JoinNonEmpty({FullName(), StreetLine(), QthLine()}, QStringLiteral(", "));
}
