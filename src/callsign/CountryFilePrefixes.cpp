/*
 * Turns a country file's comma-separated text into one prefix list per entity row. SplitCsvLine
 * and ParseEntity read each line, and its tokens go to the row that kCountryFileEntityRows gives
 * its DXCC number, unless that row keeps its built-in list. After the hand-made removals, an owner
 * map of which row each token selects lets tokens be dropped when a shorter token already sends
 * them to the same row; hand-made additions come after that. Each row from 0 to kEntityCount-1
 * then gets a comma-form list.
 */
#include "callsign/CountryFilePrefixes.h"

#include "callsign/CountryFileMapping.h"
#include "callsign/DxccEntity.h"
#include "callsign/PrefixList.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <set>

namespace {

// Prefixes are a set, so duplicates collapse and the tokens come out sorted.
struct CountryFileEntity {
    QString primary; // the entity's own prefix, without the "*" of an entity of the WAE list
    QString name;
    int number = 0;
    bool wae = false;
    std::set<QString> prefixes;
    QStringList calls; // the stations listed with "=" (their whole calls)
};

// One line of comma-separated values; a field in double quotes may hold commas and doubled quotes.
QStringList SplitCsvLine(const QString& line) {
    // `"a""b",c` gives `a"b` and `c`; a trailing comma gives a trailing empty field, and an empty
    // line gives one empty field.
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"')
                field += line[++i];
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

// A token without its zone, place and time overrides: "(14)", "[28]", "<50.0/-10.0>", "{EU}", "~+1~".
QString WithoutOverrides(const QString& token) {
    // On an opening character the span up to its closing one is skipped, so "K1(5)[8]" gives "K1".
    // An opener with no closing character is kept as text. For '~' the next '~' closes it.
    static const std::pair<QChar, QChar> kPairs[] = {
        {u'(', u')'}, {u'[', u']'}, {u'<', u'>'}, {u'{', u'}'}, {u'~', u'~'}};
    QString out;
    for (qsizetype i = 0; i < token.size(); ++i) {
        qsizetype close = -1;
        for (const auto& [open, shut] : kPairs)
            if (token[i] == open)
                close = token.indexOf(shut, i + 1);
        if (close < 0) {
            out += token[i];
            continue;
        }
        i = close;
    }
    return out;
}

// What a prefix list can hold: letters, digits and the separator, nothing that would break the
// comma form.
bool IsTokenText(const QString& text) {
    // Lower-case letters, blanks and any other signs reject the token, as does more than 20
    // characters.
    if (text.isEmpty() || text.size() > 20)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'/';
    });
}

// Field 0 is the primary prefix, 1 the name, 2 the DXCC number and 9 the token list. A line whose
// third field is not an integer, such as a header, is rejected.
bool ParseEntity(const QString& line, CountryFileEntity* entity) {
    const QStringList fields = SplitCsvLine(line);
    if (fields.size() < 10)
        return false;
    bool ok = false;
    entity->number = fields[2].trimmed().toInt(&ok);
    if (!ok)
        return false;
    entity->wae = fields[0].startsWith(u'*');
    entity->primary = fields[0].mid(entity->wae ? 1 : 0).trimmed();
    entity->name = fields[1].trimmed();
    QString tokens = fields[9].trimmed();
    while (tokens.endsWith(u';'))
        tokens.chop(1);
    for (const QString& raw : tokens.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        const QString token = WithoutOverrides(raw);
        // Tokens starting with '=' are whole station calls, not prefixes.
        if (token.startsWith(u'=')) {
            if (IsTokenText(token.mid(1)))
                entity->calls << token.mid(1);
        } else if (IsTokenText(token)) {
            entity->prefixes.insert(token);
        }
    }
    return true;
}

// ",T6,YA," gives "T6" and "YA"; the empty pieces at both ends are skipped.
QStringList TokensOf(const QString& list) {
    return list.split(u',', Qt::SkipEmptyParts);
}

QString CommaForm(const std::vector<QString>& tokens) {
    QString out = QStringLiteral(",");
    for (const QString& t : tokens)
        out += t + u',';
    // With no tokens the loop would leave ",", so the empty form ",," is returned.
    return tokens.empty() ? QStringLiteral(",,") : out;
}

} // namespace

bool PrefixListsFromCountryFile(const QByteArray& text, CountryFilePrefixLists* out, QString* error) {
    *out = CountryFilePrefixLists{};
    // A negative row in the table means the entity has no row.
    std::map<int, int> rowOf;
    for (int i = 0; i < kCountryFileEntityRowCount; ++i)
        rowOf[kCountryFileEntityRows[i].dxccNumber] = kCountryFileEntityRows[i].row;
    const std::set<int> ownLists(kRowsWithOwnLists, kRowsWithOwnLists + kRowsWithOwnListCount);

    // The file is Latin-1 text; each entity's tokens go to its row.
    std::map<int, std::set<QString>> derived;
    for (const QByteArray& rawLine : text.split('\n')) {
        CountryFileEntity e;
        if (!ParseEntity(QString::fromLatin1(rawLine).trimmed(), &e))
            continue;
        // Every parsed line counts, including ones left out or belonging to a row with its own
        // list.
        ++out->entities;
        const auto found = rowOf.find(e.number);
        if (found == rowOf.end() || found->second < 0) {
            out->leftOut << QStringLiteral("%1 (%2)").arg(e.name).arg(e.number);
            continue;
        }
        const int row = found->second;
        if (ownLists.count(row))
            continue;
        std::set<QString>& tokens = derived[row];
        tokens.insert(e.prefixes.begin(), e.prefixes.end());
        // Entities without a prefix of their own are known by their stations' calls.
        if ((e.primary.contains(u'/') || e.prefixes.empty()) && !e.wae)
            for (const QString& call : e.calls)
                if (!call.contains(u'/'))
                    tokens.insert(call + u'$');
    }
    if (out->entities == 0) {
        *error = QStringLiteral("no entity lines (ten fields separated by commas, the third a DXCC number)");
        return false;
    }
    // Removals come before the owner map, so a removed token neither stays nor selects a row.
    for (int i = 0; i < kTokensRemovedByHandCount; ++i)
        derived[kTokensRemovedByHand[i].row].erase(QLatin1String(kTokensRemovedByHand[i].token));

    // Which row a prefix selects: the lowest row listing it, the rows' own lists first in each row.
    std::set<int> rows(ownLists);
    for (const auto& [row, tokens] : derived)
        rows.insert(row);
    // Rows are visited in ascending order and emplace keeps the first entry, so each token belongs
    // to the lowest row listing it. "$" tokens are left out of the map.
    std::map<QString, int> owner;
    for (int row : rows) {
        QStringList tokens = ownLists.count(row) ? TokensOf(DefaultPrefixList(row)) : QStringList();
        if (const auto d = derived.find(row); d != derived.end())
            tokens += QStringList(d->second.begin(), d->second.end());
        for (const QString& t : tokens)
            if (!t.endsWith(u'$'))
                owner.emplace(t, row);
    }
    // A token whose longest shorter token already selects the same row cannot change a result.
    std::map<int, std::set<QString>> kept;
    // For each token, look for its longest shorter owned beginning. If row 5 lists "K" and "K1",
    // both owned by 5, "K1" is dropped. It is kept if "K1" belongs to a lower row, or if "K"
    // belongs to another row.
    for (const auto& [row, tokens] : derived) {
        std::set<QString>& keep = kept[row];
        for (const QString& t : tokens) {
            if (t.endsWith(u'$')) {
                keep.insert(t);
                continue;
            }
            int parentRow = -1;
            for (qsizetype k = t.size() - 1; k > 0 && parentRow < 0; --k)
                if (const auto p = owner.find(t.left(k)); p != owner.end())
                    parentRow = p->second;
            if (parentRow < 0 || parentRow != row || owner[t] != row)
                keep.insert(t);
        }
    }
    // Additions come after pruning, so they are never dropped.
    for (int i = 0; i < kTokensAddedByHandCount; ++i)
        kept[kTokensAddedByHand[i].row].insert(QLatin1String(kTokensAddedByHand[i].token));

    // Rows with no kept tokens, row 0 included, get ",,".
    for (int row = 0; row < kEntityCount; ++row) {
        if (ownLists.count(row)) {
            out->lists << DefaultPrefixList(row);
            continue;
        }
        const auto k = kept.find(row);
        out->lists << (k == kept.end() ? QStringLiteral(",,")
                                       : CommaForm(std::vector<QString>(k->second.begin(), k->second.end())));
    }
    return true;
}
