#include "logdb/LogbookSchema.h"
#include "common/UserFeedback.h"
#include "logdb/CSetupDbSet.h"
#include "logdb/DbEngine.h"
#include "support/CliRunner.h"
#include "support/TempLogbook.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

struct ExpectedField {
    const char* name;
    DbFieldType type;
    int size;
};

const ExpectedField kLogbookColumns[] = {
    {"Date", DbFieldType::Date, 8},         {"Call", DbFieldType::Text, 12},
    {"Name", DbFieldType::Text, 30},        {"Qth", DbFieldType::Text, 30},
    {"Address1", DbFieldType::Text, 30},    {"Address2", DbFieldType::Text, 30},
    {"Remarks", DbFieldType::Text, 30},     {"Band", DbFieldType::Text, 3},
    {"Cqzone", DbFieldType::Text, 2},       {"Freq", DbFieldType::Text, 8},
    {"Grid", DbFieldType::Text, 6},         {"Power", DbFieldType::Text, 4},
    {"Qslmgr", DbFieldType::Text, 12},      {"Qslrcvd", DbFieldType::Integer, 2},
    {"Qslsent", DbFieldType::Integer, 2},   {"Mode", DbFieldType::Integer, 2},
    {"Rcvd", DbFieldType::Text, 3},         {"Sent", DbFieldType::Text, 3},
    {"Comboland", DbFieldType::Integer, 2}, {"Iota", DbFieldType::Text, 6},
};

} // namespace

TEST(LogbookSchema, NewFileHasBothTablesTheirColumnsAndIndexes) {
    TempLogbook log(TempLogbook::kTables);
    const auto& fields = log.logbook.Fields();
    ASSERT_EQ(fields.size(), std::size(kLogbookColumns));
    for (size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(kLogbookColumns[i].name);
        EXPECT_EQ(fields[i].name, QLatin1String(kLogbookColumns[i].name));
        EXPECT_EQ(fields[i].type, kLogbookColumns[i].type);
        if (kLogbookColumns[i].type == DbFieldType::Text) {
            EXPECT_EQ(fields[i].size, kLogbookColumns[i].size);
        }
        EXPECT_FALSE(fields[i].required);
    }

    struct IndexCase {
        const char* name;
        QStringList fields;
        bool ignoreNulls;
    };
    const IndexCase indexes[] = {
        {"CallIdx", {"Call", "Date"}, false},
        {"LandIdx", {"Comboland", "Date"}, true},
        {"QslSentIdx", {"Qslsent", "Comboland", "Call"}, true},
        {"DateIdx", {"Date"}, true},
    };
    ASSERT_EQ(log.logbook.Indexes().size(), 4u);
    for (const IndexCase& c : indexes) {
        SCOPED_TRACE(c.name);
        const DbIndexInfo* index = log.logbook.Index(QLatin1String(c.name));
        ASSERT_NE(index, nullptr);
        QStringList names;
        for (const DbIndexField& f : index->fields) {
            names << f.name;
            EXPECT_FALSE(f.descending);
        }
        EXPECT_EQ(names, c.fields);
        EXPECT_EQ(index->ignoreNulls, c.ignoreNulls);
        EXPECT_FALSE(index->unique);
    }

    DaoTableDef setup;
    ASSERT_TRUE(setup.Open(&log.db, QStringLiteral("setup")));
    ASSERT_EQ(setup.Fields().size(), 1u);
    EXPECT_EQ(setup.Fields()[0].name, QStringLiteral("Version"));
    EXPECT_EQ(setup.Fields()[0].type, DbFieldType::Integer);
    CSetupDbSet version(&log.db);
    ASSERT_TRUE(version.Open(&setup));
    EXPECT_EQ(version.GetRecordCount(), 0);
    EXPECT_EQ(log.set->GetRecordCount(), 0);
}

TEST(LogbookSchema, ExistingNamesAreRefusedWithTheirMessages) {
    TempLogbook log(TempLogbook::kTables);
    DaoTableDef again;
    EXPECT_FALSE(CreateTable(log.db, again, QStringLiteral("logbook"), &log.feedback));
    DbFieldInfo call;
    FillFieldInfo(call, QStringLiteral("Call"), DbFieldType::Text, 12, true);
    EXPECT_FALSE(CreateFieldChecked(log.logbook, call, &log.feedback));
    EXPECT_FALSE(CreateIndexChecked(log.logbook, LogbookIndex(QStringLiteral("DateIdx")), &log.feedback));
    EXPECT_EQ(log.feedback.messages,
              QStringList({"A table by that name already exists.", "A field by that name already exists.",
                           "A Index by that name already exists."}));
}

TEST(LogbookSchema, IndexesCanBeDeletedAndMadeAgain) {
    TempLogbook log(TempLogbook::kTables);
    for (const QString& name : LogbookIndexNames())
        EXPECT_TRUE(DeleteIndexChecked(log.logbook, name, &log.feedback));
    EXPECT_TRUE(log.logbook.Indexes().empty());
    EXPECT_FALSE(DeleteIndexChecked(log.logbook, QStringLiteral("CallIdx"), &log.feedback));
    ASSERT_EQ(log.feedback.messages.size(), 1);
    EXPECT_TRUE(log.feedback.messages[0].startsWith("Couldn't delete the Index--Exception: "));
    EXPECT_TRUE(CreateLogbookIndexes(log.logbook, &log.feedback));
    EXPECT_EQ(log.logbook.Indexes().size(), 4u);
}

TEST(LogbookSchema, BuildOverAnUnwritablePathNamesTheReason) {
    RecordingFeedback feedback;
    EXPECT_FALSE(BuildLogbookFile(QStringLiteral("/proc/no-such-folder/x.dat"), &feedback));
    ASSERT_EQ(feedback.messages.size(), 1);
    EXPECT_TRUE(
        feedback.messages[0].startsWith("Couldn't create database--Exception: No such file or directory"))
        << feedback.messages[0].toStdString();
}

TEST(LogbookSchema, CliNewBuildsTheLogbookAndItsStatisticsFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.dat"));
    CliResult made = RunCli({"new", path});
    EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("x.cty")).isFile());

    DaoDatabase db;
    RecordingFeedback feedback;
    ASSERT_TRUE(OpenDatabaseFile(db, path, true, &feedback, {"setup", "logbook"}));
    DaoTableDef logbook;
    ASSERT_TRUE(logbook.Open(&db, QStringLiteral("logbook")));
    EXPECT_EQ(logbook.Fields().size(), 20u);
    EXPECT_EQ(logbook.Indexes().size(), 4u);

    CliResult usage = RunCli({"new"});
    EXPECT_EQ(usage.exitCode, 2);
    CliResult failed = RunCli({"new", "/proc/no-such-folder/x.dat"});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.startsWith("Couldn't create database--Exception: "));
}
