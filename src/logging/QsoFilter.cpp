/*
 * Turns the "Filter list" conditions into one logbook query over a date range. Query() always
 * bounds the rows by FromMoment() and ToMoment() and adds one numbered SQL term per condition that
 * is set. Bands and zones are compared as the leading whole numbers that LeadingWholeNumber()
 * reads from their texts.
 */
#include "logging/QsoFilter.h"

#include <limits>

namespace {
const QDate kZeroDay(1899, 12, 30);
} // namespace

// An invalid "to" is left alone, so "no end" stays "no end"; only a valid "to" earlier than "from"
// is raised to "from".
QsoFilter QsoFilter::Stored() const {
    QsoFilter stored = *this;
    if (stored.to.isValid() && stored.from.isValid() && stored.to < stored.from)
        stored.to = stored.from;
    return stored;
}

// Moments are days counted from kZeroDay. A valid "from" before that day, or an invalid one, gives
// 0.
double QsoFilter::FromMoment() const {
    if (!from.isValid() || from < kZeroDay)
        return 0;
    return double(kZeroDay.daysTo(from));
}

double QsoFilter::ToMoment() const {
    if (!to.isValid())
        return std::numeric_limits<double>::max();
    // The end of the day is its 0:00 plus one day; for example, a "to" of 31 December 1899 gives 1
    // + 1 = 2.
    return double(kZeroDay.daysTo(to)) + 1;
}

LogbookQuery QsoFilter::Query() const {
    LogbookQuery query;
    query.order = {"[Date]", "rowid"};
    query.dateProgress = true;
    query.fromDate = FromMoment();
    query.toDate = ToMoment();
    // The rows are read from "from" in date order up to the first one later than the end of
    // "to", so a QSO at exactly that moment is still listed.
    QByteArrayList terms = {"[Date] >= ?1", "[Date] <= ?2"};
    query.parameters = {query.fromDate, query.toDate};
    // Each added term takes the next parameter number, found after the value is pushed. With
    // country set, the list holds three values, so "[Comboland] = ?" becomes "[Comboland] = ?3".
    auto add = [&](const QByteArray& condition, const QVariant& value) {
        query.parameters.push_back(value);
        QByteArray term = condition;
        term.replace("?", "?" + QByteArray::number(query.parameters.size()));
        terms.push_back(term);
    };
    if (country > 0)
        add("[Comboland] = ?", country);
    if (mode >= 0)
        add("[Mode] = ?", mode);
    if (qslReceived >= 0)
        add("[Qslrcvd] = ?", qslReceived);
    if (qslSent >= 0)
        add("[Qslsent] = ?", qslSent);
    if (!qslMgr.isEmpty())
        add("rtrim([Qslmgr]) = ?", qslMgr);
    // A leading number of 0, as from "", "0" or "ab", adds no band term; "40m" gives 40.
    if (const int number = LeadingWholeNumber(band))
        add("CAST([Band] AS INTEGER) = ?", number);
    if (const int number = LeadingWholeNumber(zone))
        add("CAST([Cqzone] AS INTEGER) = ?", number);
    if (onlyIota)
        terms.push_back("rtrim(coalesce([Iota], '')) <> ''");
    // Both sides are compared in capitals through drelo_upper, so the search ignores case beyond
    // ASCII too.
    if (!remarks.isEmpty())
        add("instr(drelo_upper(rtrim([Remarks])), ?) > 0", remarks.toUpper());
    query.where = terms.join(" AND ");
    return query;
}

int LeadingWholeNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    qint64 value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        // Any value above the int range returns 0, which drops the band or zone condition
        // altogether.
        if (value > std::numeric_limits<int>::max())
            return 0; // no band or zone is that large
    }
    return int(negative ? -value : value);
}
