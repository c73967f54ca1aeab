/*
 * Describes the 21 columns of the filtered QSO list: the text each column shows for a record, and
 * the SQL keys that sort each column. It also registers the two SQL functions those keys and the
 * filter rely on, which must happen on a connection before such a query runs.
 */
#include "logging/QsoListColumns.h"

#include "callsign/DxccEntity.h"
#include "callsign/Modes.h"
#include "callsign/QslStates.h"
#include "logdb/DaoDatabase.h"
#include "logdb/OleDate.h"

#include <sqlite3.h>

namespace {

// "CASE [column] WHEN 0 THEN 'first' ... ELSE '' END": orders stored list positions by the
// texts the list shows for them.
QByteArray NameOf(const char* column, const QStringList& names) {
    QByteArray sql = QByteArray("CASE ") + column;
    for (int i = 0; i < names.size(); ++i)
        sql += " WHEN " + QByteArray::number(i) + " THEN '" + names[i].toLatin1() + "'";
    return sql + " ELSE '' END";
}

// rtrim and NOCASE make trailing blanks and letter case irrelevant when sorting.
QByteArray Text(const char* column) {
    return QByteArray("rtrim(") + column + ") COLLATE NOCASE";
}

QByteArrayList Number(const char* column) {
    // There are two keys: the number first, then the trimmed text. By SQLite's CAST rules, "59"
    // and "59A" both give 59.0, and the text then puts "59" first.
    return {QByteArray("CAST(") + column + " AS REAL)", QByteArray("rtrim(") + column + ")"};
}

void EntityNameFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    const QByteArray name = EntityName(int(sqlite3_value_int(argv[0]))).toUtf8();
    // The name lives in a local buffer, so SQLITE_TRANSIENT has SQLite copy it before the buffer
    // goes away.
    sqlite3_result_text(context, name.constData(), int(name.size()), SQLITE_TRANSIENT);
}

void UpperFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    // A NULL argument gives NULL rather than an empty text.
    if (!text) {
        sqlite3_result_null(context);
        return;
    }
    // Capitals come from QString::toUpper, so letters beyond ASCII are raised too, unlike SQLite's
    // own upper().
    const QByteArray upper = QString::fromUtf8(text, sqlite3_value_bytes(argv[0])).toUpper().toUtf8();
    sqlite3_result_text(context, upper.constData(), int(upper.size()), SQLITE_TRANSIENT);
}

} // namespace

QString QsoListText(const QsoRecord& q, int column) {
    switch (column) {
    case kListDate:
        // Date and time are both read from the same stored date value; the date column shows only
        // the day and the time column only hours and minutes.
        return DateTimeFromOleDate(q.Date).toString(QStringLiteral("dd-MM-yyyy"));
    case kListTime:
        return DateTimeFromOleDate(q.Date).toString(QStringLiteral("HH:mm"));
    case kListCall:
        return q.Call;
    case kListSentRst:
        return q.Sent;
    case kListRcvdRst:
        return q.Rcvd;
    case kListFreq:
        return q.Freq;
    case kListBand:
        return q.Band;
    case kListMode:
        return ModeName(q.Mode);
    case kListPower:
        return q.Power;
    case kListCqzone:
        return q.Cqzone;
    case kListGrid:
        return q.Grid;
    case kListSentQsl:
        return QslSentLetter(q.Qslsent);
    case kListRcvdQsl:
        return QslReceivedLetter(q.Qslrcvd);
    case kListName:
        return q.Name;
    case kListQth:
        return q.Qth;
    case kListAddress1:
        return q.Address1;
    case kListAddress2:
        return q.Address2;
    case kListRemarks:
        return q.Remarks;
    case kListCountry:
        return EntityName(q.Comboland);
    case kListQslMgr:
        return q.Qslmgr;
    case kListIota:
        return q.Iota;
    // An unknown column index gives an empty text.
    default:
        return {};
    }
}

QStringList QsoListTexts(const QsoRecord& q) {
    QStringList texts;
    texts.reserve(kQsoListColumnTotal);
    for (int c = 0; c < kQsoListColumnTotal; ++c)
        texts.push_back(QsoListText(q, c));
    return texts;
}

const std::vector<LogbookColumn>& QsoListColumns() {
    // The table is built once, on the first call, and the same vector is returned after that.
    static const std::vector<LogbookColumn> columns = [] {
        const struct {
            const char* title;
            bool numeric;
            QByteArrayList orderBy;
        } table[kQsoListColumnTotal] = {
            {"Date", false, {"[Date]"}},
            {"Time", false, {"abs([Date] - CAST([Date] AS INTEGER))"}},
            {"Call", false, {Text("[Call]")}},
            {"SentRst", true, Number("[Sent]")},
            {"RcvdRst", true, Number("[Rcvd]")},
            {"Freq.", true, Number("[Freq]")},
            {"Band", true, Number("[Band]")},
            {"Mode", false, {NameOf("[Mode]", ModeNames())}},
            {"Power", true, Number("[Power]")},
            {"Cqzone", true, Number("[Cqzone]")},
            {"Grid", false, {Text("[Grid]")}},
            {"SentQsl", false, {NameOf("[Qslsent]", QslSentLetters())}},
            {"RcvdQsl", false, {NameOf("[Qslrcvd]", QslReceivedLetters())}},
            {"Name", false, {Text("[Name]")}},
            {"Qth", false, {Text("[Qth]")}},
            {"Address1", false, {Text("[Address1]")}},
            {"Address2", false, {Text("[Address2]")}},
            {"Remarks", false, {Text("[Remarks]")}},
            {"Country", false, {"drelo_entity_name([Comboland]) COLLATE NOCASE"}},
            {"QslMgr", false, {Text("[Qslmgr]")}},
            {"Iota", false, {Text("[Iota]")}},
        };
        std::vector<LogbookColumn> list;
        for (int c = 0; c < kQsoListColumnTotal; ++c) {
            LogbookColumn column;
            column.column.title = QLatin1String(table[c].title);
            column.column.width = 70;
            column.column.numeric = table[c].numeric;
            // Each column captures its own index, so its text always matches QsoListText for that
            // column.
            column.text = [c](const QsoRecord& qso) { return QsoListText(qso, c); };
            column.orderBy = table[c].orderBy;
            list.push_back(std::move(column));
        }
        return list;
    }();
    return columns;
}

bool RegisterListFunctions(DaoDatabase& db) {
    if (!db.IsOpen())
        return false;
    // DETERMINISTIC declares that the same argument always gives the same result, which lets
    // SQLite reuse results within a query.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    // && stops at the first failure, so drelo_upper is not registered when drelo_entity_name
    // fails. A later call registers both names again.
    return sqlite3_create_function_v2(db.Handle(), "drelo_entity_name", 1, flags, nullptr, EntityNameFunction,
                                      nullptr, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(db.Handle(), "drelo_upper", 1, flags, nullptr, UpperFunction, nullptr,
                                      nullptr, nullptr) == SQLITE_OK;
}
