// drelo-cli prefixes from-cty: the prefix file from a country file, read by every command that
// resolves calls.
#include "callsign/DxccEntity.h"
#include "callsign/PrefixList.h"
#include "support/CliRunner.h"
#include "support/LogbookFixtures.h"
#include "support/TempLogbook.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kCountryFile = QStringLiteral("/usr/share/hamradio-files/cty.csv");

// The lists of a prefix file by row, read straight from its lines "NNN:list".
QMap<int, QString> ListsOf(const QString& path) {
    QMap<int, QString> lists;
    const QList<QByteArray> lines = FileBytes(path).split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.size() > 4 && line[3] == ':')
            lists[line.left(3).toInt()] = QString::fromLatin1(line.mid(4));
    }
    return lists;
}

// The first entity row of a DXCC number, as the resolver prints it.
QByteArray RowOfDxccNumber(int number) {
    for (int row = 1; row < kEntityCount; ++row)
        if (EntityDxccNumber(row) == number)
            return QByteArray::number(row);
    return "none";
}

QByteArray ResolvedRow(const QString& call, const QString& folder) {
    const CliResult r = RunCli({"resolve", call}, {}, folder);
    return r.out.split('\t').value(1);
}

} // namespace

TEST(PrefixesCommand, TheInstalledCountryFileGivesTheBuiltInLists) {
    if (!QFileInfo::exists(kCountryFile))
        GTEST_SKIP() << "cty.csv (hamradio-files) is not installed";
    QTemporaryDir dir;
    const CliResult r = RunCli({"prefixes", "from-cty", kCountryFile}, {}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("rows changed\t0\n")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("left out\tRepublic of Kosovo (522)")) << r.out.toStdString();
    const QMap<int, QString> lists = ListsOf(dir.filePath(QStringLiteral("DxccPfx.txt")));
    ASSERT_EQ(lists.size(), kEntityCount);
    for (int row = 0; row < kEntityCount; ++row)
        EXPECT_EQ(lists.value(row), DefaultPrefixList(row)) << row;
}

TEST(PrefixesCommand, NewAllocationsResolveWithTheMadeFile) {
    if (!QFileInfo::exists(kCountryFile))
        GTEST_SKIP() << "cty.csv (hamradio-files) is not installed";
    // The country file as its maintainers might update it: a new prefix for Germany (230) and an
    // entity we have no row for.
    QByteArray text = FileBytes(kCountryFile);
    text.replace(",Fed. Rep. of Germany,230,EU,14,28,51.00,-10.00,-1.0,",
                 ",Fed. Rep. of Germany,230,EU,14,28,51.00,-10.00,-1.0,1Z9 ");
    ASSERT_TRUE(text.contains("1Z9 "));
    text += "Q1,Newland,999,EU,14,28,50.00,-10.00,-1.0,Q1;\r\n";
    QTemporaryDir dir;
    const QString updated = dir.filePath(QStringLiteral("cty-new.csv"));
    QFile out(updated);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
    out.close();

    QTemporaryDir without;
    EXPECT_EQ(ResolvedRow(QStringLiteral("1Z9ABC"), without.path()), "0");

    const CliResult made = RunCli({"prefixes", "from-cty", updated, "--out", dir.filePath("DxccPfx.txt")});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    EXPECT_TRUE(made.out.contains("rows changed\t1\n")) << made.out.toStdString();
    EXPECT_TRUE(made.out.contains("left out\tNewland (999): no entity row of ours"))
        << made.out.toStdString();
    EXPECT_EQ(ResolvedRow(QStringLiteral("1Z9ABC"), dir.path()), RowOfDxccNumber(230));
    EXPECT_EQ(ResolvedRow(QStringLiteral("Q1ABC"), dir.path()), "0");
    EXPECT_EQ(ResolvedRow(QStringLiteral("DL1ABC"), dir.path()),
              ResolvedRow(QStringLiteral("DL1ABC"), without.path()));

    // The import resolves with it too.
    TempLogbook log;
    log.doc.CloseDocument();
    const QString adif =
        log.Write(QStringLiteral("in.adi"),
                  "<EOH><CALL:6>1Z9ABC<QSO_DATE:8>20240101<TIME_ON:4>1200<BAND:3>20m<MODE:2>CW<EOR>");
    const CliResult imported = RunCli({"import-adif", log.path, adif}, {}, dir.path());
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    ASSERT_EQ(ReadRows(log.path).size(), 1u);
    EXPECT_EQ(QByteArray::number(ReadRows(log.path)[0].Comboland), RowOfDxccNumber(230));
}

TEST(PrefixesCommand, RefusesWhatIsNoCountryFile) {
    QTemporaryDir dir;
    const QString notes = dir.filePath(QStringLiteral("notes.csv"));
    QFile f(notes);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a,b,c\nhello\n");
    f.close();
    const struct {
        QStringList args;
        int exit;
        const char* error;
    } cases[] = {
        {{"prefixes", "from-cty", notes}, 1, "is no country file"},
        {{"prefixes", "from-cty", dir.filePath("missing.csv")}, 1, "Cannot open the country file"},
        {{"prefixes", "from-cty"}, 2, "usage: drelo-cli prefixes"},
        {{"prefixes", "to-cty", notes}, 2, "usage: drelo-cli prefixes"},
        // A file that cannot be written is refused with the system's reason.
        {{"prefixes", "from-cty", kCountryFile, "--out", dir.filePath("gone/DxccPfx.txt")},
         1,
         "No such file or directory"},
    };
    for (const auto& c : cases) {
        const CliResult r = RunCli(c.args, {}, dir.path());
        EXPECT_EQ(r.exitCode, c.exit) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.error)) << r.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("DxccPfx.txt"))));
}
