// drelo-cli export-adif: QSOs whose frequency text is no frequency go out without FREQ, and the
// summary counts them on a line of its own.
#include "support/CliRunner.h"
#include "support/LogbookFixtures.h"
#include "support/TempLogbook.h"

#include <gtest/gtest.h>

TEST(AdifExportCommand, CountsTheQsosLeftWithoutAFrequency) {
    const struct {
        const char* what;
        std::vector<const char*> frequencies; // one QSO each
        const char* countLine;                // expected "without-frequency" line, or nullptr
        int freqFields;                       // FREQ fields with a value in the file
    } cases[] = {
        {"frequencies and empty ones", {"14.025", "", "7,010", "3.5.1"}, nullptr, 3},
        {"one note in the field", {"14.025", "ask him"}, "without-frequency\t1\n", 1},
        {"only notes", {"n/a", "14 MHz", "?"}, "without-frequency\t3\n", 0},
    };
    for (const auto& c : cases) {
        TempLogbook log;
        int n = 0;
        for (const char* frequency : c.frequencies) {
            QsoRecord qso =
                MakeQso(QStringLiteral("E6A%1").arg(QChar(u'A' + n)), 230, 0, "20", 0, 1, 45000.0 + n);
            qso.Freq = QLatin1String(frequency);
            ASSERT_TRUE(log.Add(qso)) << c.what;
            ++n;
        }
        log.doc.CloseDocument();
        const QString out = log.FilePath(QStringLiteral("out.adi"));
        const CliResult exported = RunCli({"export-adif", log.path, out});
        EXPECT_EQ(exported.exitCode, 0) << c.what << exported.err.toStdString();
        EXPECT_TRUE(exported.out.contains(QStringLiteral("exported\t%1\n").arg(n).toUtf8()))
            << c.what << exported.out.toStdString();
        if (c.countLine)
            EXPECT_TRUE(exported.out.contains(c.countLine)) << c.what << exported.out.toStdString();
        else
            EXPECT_FALSE(exported.out.contains("without-frequency")) << c.what << exported.out.toStdString();
        EXPECT_EQ(TempLogbook::Read(out).count("<FREQ:") - TempLogbook::Read(out).count("<FREQ:0>"),
                  c.freqFields)
            << c.what;
    }
}
