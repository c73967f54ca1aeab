#include "logdb/LogbookSchemaCheck.h"

#include "common/UserFeedback.h"
#include "logdb/DaoDatabase.h"
#include "logdb/DaoTableDef.h"
#include "logdb/DbEngine.h"
#include "logdb/LogbookSchema.h"

#include <sqlite3.h>

namespace {

QString TypeText(DbFieldType type, int size) {
    switch (type) {
    case DbFieldType::Boolean:
        return QStringLiteral("yes/no");
    case DbFieldType::Byte:
        return QStringLiteral("byte");
    case DbFieldType::Integer:
        return QStringLiteral("16-bit integer");
    case DbFieldType::Long:
        return QStringLiteral("32-bit integer");
    case DbFieldType::Single:
        return QStringLiteral("single");
    case DbFieldType::Double:
        return QStringLiteral("double");
    case DbFieldType::Date:
        return QStringLiteral("date/time");
    case DbFieldType::Memo:
        return QStringLiteral("memo");
    case DbFieldType::Text:
        return QStringLiteral("text %1").arg(size);
    }
    return {};
}

bool IsWholeNumber(DbFieldType type) {
    return type == DbFieldType::Byte || type == DbFieldType::Integer || type == DbFieldType::Long;
}

const DbFieldInfo& VersionField() {
    static const DbFieldInfo field = [] {
        DbFieldInfo info;
        FillFieldInfo(info, QStringLiteral("Version"), DbFieldType::Integer, 2, false);
        return info;
    }();
    return field;
}

// The name the file gives table logbook (names are matched without regard to case).
QString LogbookTableName(DaoDatabase& db) {
    SqliteStatement* stmt =
        db.Cached("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'logbook' COLLATE NOCASE");
    QString name = QStringLiteral("logbook");
    if (stmt && stmt->Step() == SQLITE_ROW)
        name = stmt->ColumnText(0);
    if (stmt)
        stmt->Reset();
    return name;
}

// An index definition as the engine keeps it, in one spelling: without quotes around names,
// blanks collapsed, capitals (names are matched without regard to case).
QString NormalisedSql(const QString& sql) {
    QString out = sql;
    out.remove(QLatin1Char('"')).remove(QLatin1Char('[')).remove(QLatin1Char(']')).remove(QLatin1Char('`'));
    return out.simplified()
        .replace(QStringLiteral("( "), QStringLiteral("("))
        .replace(QStringLiteral(" )"), QStringLiteral(")"))
        .toUpper();
}

QString FieldList(const DbIndexInfo& index) {
    QStringList names;
    for (const DbIndexField& f : index.fields)
        names << f.name + (f.descending ? QStringLiteral(" descending") : QString());
    return names.join(QStringLiteral(", ")) + (index.unique ? QStringLiteral("; unique") : QString()) +
           (index.ignoreNulls ? QStringLiteral("; ignoring nulls") : QString());
}

void CompareFields(const QString& tableName, const DaoTableDef& table, const std::vector<DbFieldInfo>& wanted,
                   QStringList* out) {
    for (size_t i = 0; i < wanted.size(); ++i) {
        const DbFieldInfo& want = wanted[i];
        const DbFieldInfo* have = table.Field(want.name);
        if (!have) {
            *out << QStringLiteral("table %1 has no field %2").arg(tableName, want.name);
            continue;
        }
        if (have->type != want.type || (want.type == DbFieldType::Text && have->size != want.size))
            *out << QStringLiteral("field %1 of table %2 is %3 instead of %4")
                        .arg(want.name, tableName, TypeText(have->type, have->size),
                             TypeText(want.type, want.size));
        if (have->ordinalPosition != int(i))
            *out << QStringLiteral("field %1 of table %2 is in place %3 instead of %4")
                        .arg(want.name, tableName)
                        .arg(have->ordinalPosition + 1)
                        .arg(i + 1);
        if (have->required)
            *out << QStringLiteral("field %1 of table %2 is required").arg(want.name, tableName);
    }
    for (const DbFieldInfo& have : table.Fields()) {
        const bool known = std::any_of(wanted.begin(), wanted.end(), [&](const DbFieldInfo& f) {
            return f.name.compare(have.name, Qt::CaseInsensitive) == 0;
        });
        if (!known)
            *out << QStringLiteral("table %1 has a field %2 of its own").arg(tableName, have.name);
    }
}

} // namespace

QString SetupFieldFault(DaoDatabase& db) {
    DaoTableDef setup;
    if (!setup.Open(&db, QStringLiteral("setup")))
        return QStringLiteral("it has no table setup");
    const DbFieldInfo* stored = setup.Field(VersionField().name);
    if (!stored || !IsWholeNumber(stored->type))
        return QStringLiteral("table setup has no whole-number field Version");
    return {};
}

QString LogbookFieldFault(DaoDatabase& db, int version) {
    DaoTableDef logbook;
    if (!logbook.Open(&db, QStringLiteral("logbook")))
        return QStringLiteral("it has no table logbook");
    for (const DbFieldInfo& want : LogbookFields()) {
        if (want.name == QLatin1String("Iota") && version < 9)
            continue; // added by the conversion from version 8
        const DbFieldInfo* have = logbook.Field(want.name);
        if (!have)
            return QStringLiteral("table logbook has no field %1").arg(want.name);
        const bool sameKind =
            have->type == want.type || (IsWholeNumber(have->type) && IsWholeNumber(want.type));
        if (!sameKind)
            return QStringLiteral("field %1 of table logbook is %2 instead of %3")
                .arg(want.name, TypeText(have->type, have->size), TypeText(want.type, want.size));
    }
    return {};
}

QStringList LogbookFieldDifferences(DaoDatabase& db) {
    QStringList out;
    DaoTableDef setup;
    if (setup.Open(&db, QStringLiteral("setup")))
        CompareFields(QStringLiteral("setup"), setup, {VersionField()}, &out);
    else
        out << QStringLiteral("there is no table setup");
    DaoTableDef logbook;
    if (logbook.Open(&db, QStringLiteral("logbook")))
        CompareFields(QStringLiteral("logbook"), logbook, LogbookFields(), &out);
    else
        out << QStringLiteral("there is no table logbook");
    return out;
}

QStringList WrongLogbookIndexes(DaoDatabase& db, QStringList* what) {
    QStringList wrong;
    const QString table = LogbookTableName(db);
    DaoTableDef logbook;
    logbook.Open(&db, table);
    for (const QString& name : LogbookIndexNames()) {
        const DbIndexInfo wanted = LogbookIndex(name);
        SqliteStatement* stmt = db.Cached(
            "SELECT sql, tbl_name FROM sqlite_master WHERE type = 'index' AND name = ?1 COLLATE NOCASE");
        if (!stmt)
            return LogbookIndexNames();
        stmt->BindText(1, name);
        const bool found = stmt->Step() == SQLITE_ROW;
        const QString sql = found ? stmt->ColumnText(0) : QString();
        const QString owner = found ? stmt->ColumnText(1) : QString();
        stmt->Reset();
        QString fault;
        if (!found) {
            fault = QStringLiteral("index %1 is missing").arg(name);
        } else if (owner.compare(table, Qt::CaseInsensitive) != 0) {
            fault = QStringLiteral("index %1 belongs to table %2").arg(name, owner);
        } else if (NormalisedSql(sql) != NormalisedSql(QString::fromUtf8(IndexSql(table, wanted)))) {
            const DbIndexInfo* have = logbook.Index(name);
            const QString haveText = have ? FieldList(*have) : sql;
            fault = haveText == FieldList(wanted)
                        ? QStringLiteral("index %1 differs from its definition (%2)").arg(name, sql)
                        : QStringLiteral("index %1 is (%2) instead of (%3)")
                              .arg(name, haveText, FieldList(wanted));
        }
        if (fault.isEmpty())
            continue;
        wrong << name;
        if (what)
            *what << fault;
    }
    return wrong;
}

bool RemakeLogbookIndexes(DaoTableDef& logbook, const QStringList& names, UserFeedback* feedback) {
    DaoDatabase* db = logbook.Database();
    auto show = [&](const QString& text) {
        if (feedback)
            feedback->ShowMessage(text);
        return false;
    };
    if (!db || !db->IsOpen())
        return show(QStringLiteral("Couldn't create Index--Exception: no database is open"));
    if (!db->BeginTrans())
        return show(QStringLiteral("Couldn't create Index--Exception: ") + db->LastError());
    bool ok = true;
    for (const QString& name : names) {
        if (!db->Exec("DROP INDEX IF EXISTS " + QuoteIdentifier(name))) {
            ok = show(QStringLiteral("Couldn't delete the Index--Exception: ") + db->LastError());
            break;
        }
        logbook.Refresh();
        if (!CreateIndexChecked(logbook, LogbookIndex(name), feedback)) {
            ok = false;
            break;
        }
    }
    if (ok && !db->CommitTrans())
        ok = show(QStringLiteral("Couldn't create Index--Exception: ") + db->LastError());
    if (!ok && db->InTransaction())
        db->Rollback();
    logbook.Refresh();
    return ok;
}
