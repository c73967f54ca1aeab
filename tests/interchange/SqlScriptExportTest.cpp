#include "interchange/SqlScriptExport.h"
#include "callsign/DxccEntity.h"
#include "callsign/Modes.h"
#include "support/LogbookFixtures.h"
#include "support/TempLogbook.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The date function of the database the script was written for: here it gives its text back.
void ToDate(sqlite3_context* context, int, sqlite3_value** args) {
    sqlite3_result_value(context, args[0]);
}

// Loads a script into a fresh database, the table named "qsos", and reads every row back.
struct LoadedScript {
    QStringList columns;
    std::vector<QStringList> rows; // NULL reads as "(null)"
    QString error;

    explicit LoadedScript(const QByteArray& script) {
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        sqlite3_create_function(db, "TO_DATE", 2, SQLITE_UTF8, nullptr, &ToDate, nullptr, nullptr);
        sqlite3_exec(
            db,
            "CREATE TABLE qsos (QSONR, DATUM, CALLSIGN, NAAM, ADDRESS1, ADDRESS2, QTH, REMARKS, FREQ, BAND, "
            "GRID, POWER, CQZONE, QSLMGRCALL, QSLRCVD, QSLSENT, TXMODE, RPRTRCVD, RPRTSENT, ADIFNR, "
            "IOTANUMMER); BEGIN;",
            nullptr, nullptr, nullptr);
        QByteArray sql = script;
        sql.replace("[table]", "qsos");
        // The client commands of the other database's tool are no SQL.
        sql.replace("SET DEFINE OFF;\r\n", "").replace("SET DEFINE ON;\r\n", "");
        char* message = nullptr;
        if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message) != SQLITE_OK)
            error = QString::fromUtf8(message);
        sqlite3_free(message);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT *, typeof(FREQ), typeof(ADIFNR) FROM qsos ORDER BY rowid", -1, &stmt,
                           nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QStringList row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                row << (text ? QString::fromUtf8(text) : QStringLiteral("(null)"));
            }
            rows.push_back(row);
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
};

} // namespace

TEST(SqlScriptExport, LoadsIntoADatabaseAndGivesTheValuesBack) {
    TempLogbook log;
    QsoRecord obrien = MakeQso(QStringLiteral("EI5ABC"), 151, kModeSsb, QStringLiteral("20"), 1, 2,
                               QsoDate(2005, 3, 12, 14, 32));
    obrien.Name = QStringLiteral("Pat O'Brien");
    obrien.Qth = QStringLiteral("Dun Laoghaire 'South'");
    obrien.Address1 = QStringLiteral("1 O'Connell St");
    obrien.Remarks = QStringLiteral("it's '' ok");
    obrien.Freq = QStringLiteral("14.025.0");
    obrien.Grid = QStringLiteral("IO63");
    obrien.Power = QStringLiteral("100");
    obrien.Cqzone = QStringLiteral("14");
    obrien.Qslmgr = QStringLiteral("G'3MGR");
    obrien.Rcvd = QStringLiteral("59");
    obrien.Sent = QStringLiteral("57");
    obrien.Iota = QStringLiteral("EU-115");
    ASSERT_TRUE(log.Add(obrien));
    // A call with a quote, no frequency and no entity must not break the script either.
    QsoRecord odd =
        MakeQso(QStringLiteral("X'Y"), 0, kModeCw, QString(), 0, 3, QsoDate(1999, 12, 31, 23, 59));
    odd.Freq.clear();
    ASSERT_TRUE(log.Add(odd));
    QsoRecord broken = MakeQso(QStringLiteral("K1ABC"), 331, kModePsk31, QStringLiteral("40"), 0, 0);
    broken.Freq = QStringLiteral("7,035");
    ASSERT_TRUE(log.Add(broken));

    const QString path = log.FilePath(QLatin1String(kSqlScriptFileName));
    const SqlScriptResult result = ExportSqlScript(log.doc, path);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.statements, 3);
    const QByteArray script = TempLogbook::Read(path);
    EXPECT_TRUE(script.startsWith("SET DEFINE OFF;\r\nINSERT INTO [table] ( QSONR, DATUM, CALLSIGN, NAAM,"));
    EXPECT_TRUE(script.endsWith(");\r\nSET DEFINE ON;\r\nCOMMIT;\r\n"));

    const LoadedScript loaded(script);
    ASSERT_TRUE(loaded.error.isEmpty()) << loaded.error.toStdString();
    ASSERT_EQ(loaded.rows.size(), 3u);
    EXPECT_EQ(loaded.rows[0], (QStringList{"1",
                                           "12/03/2005 14:32:00",
                                           "EI5ABC",
                                           "Pat O'Brien",
                                           "1 O'Connell St",
                                           "",
                                           "Dun Laoghaire 'South'",
                                           "it's '' ok",
                                           "14025.0",
                                           "20m",
                                           "IO63",
                                           "100",
                                           "14",
                                           "G'3MGR",
                                           "Y",
                                           "Y",
                                           "SSB",
                                           "59",
                                           "57",
                                           EntityDxccCode(151),
                                           "EU-115",
                                           "real",
                                           "integer"}));
    EXPECT_EQ(loaded.rows[1], (QStringList{"2",      "31/12/1999 23:59:00",
                                           "X'Y",    "",
                                           "",       "",
                                           "",       "",
                                           "(null)", "m",
                                           "",       "",
                                           "",       "",
                                           "N",      "D",
                                           "CW",     "",
                                           "",       "(null)",
                                           "",       "null",
                                           "null"}));
    EXPECT_EQ(loaded.rows[2][8], "(null)");
    EXPECT_EQ(loaded.rows[2][16], "PSK31");
    EXPECT_EQ(loaded.rows[2][15], "L");

    // The logbook keeps its texts as they were.
    const std::vector<QsoRecord> rows = log.Rows();
    EXPECT_EQ(rows[0].Name, "Pat O'Brien");
    EXPECT_EQ(rows[0].Freq, "14.025.0");
}

TEST(SqlScriptExport, OneStatement) {
    QsoRecord q = MakeQso(QStringLiteral("PA3XYZ"), 263, kModeCw, QStringLiteral("20"), 0, 1,
                          QsoDate(2024, 1, 2, 3, 4));
    q.Freq = QStringLiteral("14.025.0");
    q.Name = QStringLiteral("Jan   ");
    EXPECT_EQ(SqlInsertStatement(7, q), "INSERT INTO [table] ( QSONR, DATUM, CALLSIGN, NAAM, ADDRESS1, "
                                        "ADDRESS2, QTH, REMARKS, FREQ, BAND, GRID, "
                                        "POWER, CQZONE, QSLMGRCALL, QSLRCVD, QSLSENT, TXMODE, RPRTRCVD, "
                                        "RPRTSENT, ADIFNR, IOTANUMMER ) VALUES (7, "
                                        "TO_DATE('02/01/2024 03:04:00','DD/MM/YYYY "
                                        "HH24:MI:SS'),'PA3XYZ','Jan','','','','',14025.0,'20m','','','"
                                        "','','N','N','CW','',''," +
                                            EntityDxccCode(263).toLatin1() + ",'');\r\n");
}

TEST(SqlScriptExport, EmptyLogbookAndAFileThatCannotBeMade) {
    TempLogbook log;
    const QString path = log.FilePath(QLatin1String(kSqlScriptFileName));
    SqlScriptResult result = ExportSqlScript(log.doc, path);
    EXPECT_TRUE(result.emptyLogbook);
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(log.Add(MakeQso(QStringLiteral("PA3XYZ"), 263, kModeCw, QStringLiteral("20"))));
    result = ExportSqlScript(log.doc, log.FilePath(QStringLiteral("no/such/folder/Export.txt")));
    EXPECT_FALSE(result.ok);
}
