#include "logdb/LogbookSchema.h"

#include "logdb/DbEngine.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

DbFieldInfo Field(const char* name, DbFieldType type, int size, bool zeroLength) {
    DbFieldInfo info;
    FillFieldInfo(info, QString::fromLatin1(name), type, size, zeroLength);
    return info;
}

} // namespace

const std::vector<DbFieldInfo>& LogbookFields() {
    using T = DbFieldType;
    static const std::vector<DbFieldInfo> fields = {
        Field("Date", T::Date, 8, false),         Field("Call", T::Text, 12, true),
        Field("Name", T::Text, 30, true),         Field("Qth", T::Text, 30, true),
        Field("Address1", T::Text, 30, true),     Field("Address2", T::Text, 30, true),
        Field("Remarks", T::Text, 30, true),      Field("Band", T::Text, 3, true),
        Field("Cqzone", T::Text, 2, true),        Field("Freq", T::Text, 8, true),
        Field("Grid", T::Text, 6, true),          Field("Power", T::Text, 4, true),
        Field("Qslmgr", T::Text, 12, true),       Field("Qslrcvd", T::Integer, 2, false),
        Field("Qslsent", T::Integer, 2, false),   Field("Mode", T::Integer, 2, false),
        Field("Rcvd", T::Text, 3, true),          Field("Sent", T::Text, 3, true),
        Field("Comboland", T::Integer, 2, false), Field("Iota", T::Text, 6, true),
    };
    return fields;
}

const QStringList& LogbookIndexNames() {
    static const QStringList names = {QStringLiteral("CallIdx"), QStringLiteral("LandIdx"),
                                      QStringLiteral("QslSentIdx"), QStringLiteral("DateIdx")};
    return names;
}

DbIndexInfo LogbookIndex(const QString& name) {
    DbIndexInfo index;
    index.name = name;
    auto fields = [&](std::initializer_list<const char*> names) {
        for (const char* f : names)
            index.fields.push_back({QString::fromLatin1(f), false});
    };
    if (name == QLatin1String("CallIdx")) {
        fields({"Call", "Date"});
        index.ignoreNulls = false;
    } else if (name == QLatin1String("LandIdx")) {
        fields({"Comboland", "Date"});
        index.ignoreNulls = true;
    } else if (name == QLatin1String("QslSentIdx")) {
        fields({"Qslsent", "Comboland", "Call"});
        index.ignoreNulls = true;
    } else if (name == QLatin1String("DateIdx")) {
        fields({"Date"});
        index.ignoreNulls = true;
    }
    return index;
}

bool CreateLogbookIndexes(DaoTableDef& logbook, UserFeedback* feedback) {
    for (const QString& name : LogbookIndexNames())
        if (!CreateIndexChecked(logbook, LogbookIndex(name), feedback))
            return false;
    return true;
}

namespace {

bool BuildSteps(DaoDatabase& db, const QString& path, UserFeedback* feedback) {
    if (!CreateDatabaseFile(db, path, kDbVersion40, feedback))
        return false;

    DaoTableDef setup;
    DbFieldInfo version;
    FillFieldInfo(version, QStringLiteral("Version"), DbFieldType::Integer, 2, false);
    if (!CreateTable(db, setup, QStringLiteral("setup"), feedback) ||
        !CreateFieldChecked(setup, version, feedback) || !AppendTable(setup, feedback))
        return false;

    // The logbook definition is appended after its first field; the others go to the appended table.
    DaoTableDef logbook;
    const std::vector<DbFieldInfo>& fields = LogbookFields();
    if (!CreateTable(db, logbook, QStringLiteral("logbook"), feedback) ||
        !CreateFieldChecked(logbook, fields.front(), feedback) || !AppendTable(logbook, feedback))
        return false;
    for (size_t i = 1; i < fields.size(); ++i)
        if (!CreateFieldChecked(logbook, fields[i], feedback))
            return false;
    return CreateLogbookIndexes(logbook, feedback);
}

} // namespace

bool BuildLogbookFile(const QString& path, UserFeedback* feedback) {
    DaoDatabase db;
    const bool existed = QFileInfo::exists(path);
    const bool built = BuildSteps(db, path, feedback);
    CloseDatabaseFile(db);
    // A file left half built (a full disk) would open later as a logbook without some of its
    // fields or indexes: what this build made goes again.
    if (!built && !existed) {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            QFile::remove(path + QLatin1String(suffix));
    }
    return built;
}
