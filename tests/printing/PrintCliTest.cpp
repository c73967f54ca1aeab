#include "PrintingFixture.h"
#include "common/ProgressReporter.h"
#include "logdb/LogbookFile.h"
#include "stats/CDreloDoc.h"
#include "support/CliRunner.h"

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PrintCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = dir.filePath(QStringLiteral("log.dat"));
        RecordingFeedback feedback;
        NullProgress progress;
        ASSERT_TRUE(CreateLogbookFiles(log, &feedback));
        CDreloDoc doc(&feedback, &progress);
        ASSERT_TRUE(doc.OnOpenDocument(log));
        for (const char* call : {"DL1AAA", "DL2BBB", "DL3CCC", "DL4DDD", "DL5EEE"})
            ASSERT_TRUE(
                doc.AddOrUpdateQso(true, LabelQso(QString::fromLatin1(call), QsoDate(2024, 4, 4, 12, 0))));
        QsoRecord marked = LabelQso(QStringLiteral("SP0DDD"), QsoDate(2024, 4, 5, 0, 0), 3);
        ASSERT_TRUE(doc.AddOrUpdateQso(true, marked));
        doc.CloseDocument();

        // The program's settings: a 2 by 3 sheet whose first two labels are used, the own call and
        // a design file named relative to the program's folder.
        // The command-line tool's profile: its file under the configuration folder the test
        // programs are given (this process may have been told to keep its own elsewhere).
        QSettings profile(qEnvironmentVariable("XDG_CONFIG_HOME") +
                              QStringLiteral("/Drelo Logbook for the Radio amateur/Drelo.conf"),
                          QSettings::IniFormat);
        profile.clear();
        profile.setValue(QStringLiteral("Settings/Callname"), QStringLiteral("PA0OWN"));
        profile.beginGroup(QStringLiteral("Label_gegevens"));
        profile.setValue(QStringLiteral("aantallabelskolom"), 2);
        profile.setValue(QStringLiteral("aantallabelsrij"), 3);
        profile.setValue(QStringLiteral("eerstelabel"), 3);
        profile.setValue(QStringLiteral("m_breedtelabel"), 900);
        profile.setValue(QStringLiteral("hoogtelabel"), 800);
        profile.setValue(QStringLiteral("NaamLabelFile"), QStringLiteral("labels.qsl"));
        profile.setValue(QStringLiteral("DateFormat"), 2);
        profile.endGroup();
        profile.sync();
        WriteDesign(dir.filePath(QStringLiteral("labels.qsl")),
                    {DesignText(QStringLiteral("'call' de 'owncall'"), 50, 50),
                     DesignText(QStringLiteral("'date1'"), 50, 200)});
    }

    CliResult Print(const char* command, QStringList options) {
        return RunCli(QStringList{QString::fromLatin1(command), log} + options, {}, dir.path());
    }

    QTemporaryDir dir;
    QString log;
};

} // namespace

TEST_F(PrintCliTest, LabelsFollowTheSettings) {
    const QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
    const CliResult r = Print("print-labels", {QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "labels\t5\npages\t2\n");
    EXPECT_EQ(PdfPageCount(pdf), 2);
    const QString first = PdfText(pdf, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("DL5EEE de PAØOWN"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("2024-04-04"))) << first.toStdString();
    EXPECT_FALSE(first.contains(QStringLiteral("SPØDDD")));
    EXPECT_TRUE(PdfText(pdf, 2).contains(QStringLiteral("DL1AAA")));
}

TEST_F(PrintCliTest, OptionsChooseTheMarkAndTheDesign) {
    const QString other = WriteDesign(dir.filePath(QStringLiteral("other.qsl")),
                                      {DesignText(QStringLiteral("Other 'call' 'qsl'"), 50, 50)});
    const QString pdf = dir.filePath(QStringLiteral("d.pdf"));
    const CliResult r =
        Print("print-labels", {QStringLiteral("--select"), QStringLiteral("d"), QStringLiteral("--design"),
                               other, QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "labels\t1\npages\t1\n");
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Other SPØDDD Please"))) << PdfText(pdf).toStdString();

    // An empty design is a design without objects: the labels come out blank.
    const QString empty = WriteDesign(dir.filePath(QStringLiteral("empty.qsl")), {});
    const CliResult blank =
        Print("print-labels", {QStringLiteral("--design"), empty, QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(blank.exitCode, 0) << blank.err.toStdString();
    EXPECT_TRUE(PdfText(pdf).trimmed().isEmpty());
}

TEST_F(PrintCliTest, CardsComeOnePerPageOfTheirSize) {
    const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
    const CliResult r = Print("print-cards", {QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "cards\t5\npages\t5\n");
    EXPECT_EQ(PdfPageCount(pdf), 5);
    const std::vector<PdfWord> words = PdfWords(pdf, 1);
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words[0].text, QStringLiteral("DL5EEE"));
    EXPECT_NEAR(words[0].xMin, 50 * 72 / 254.0, 1.5);
}

TEST_F(PrintCliTest, FailuresWriteNoPdf) {
    const QString pdf = dir.filePath(QStringLiteral("none.pdf"));
    CliResult r = Print("print-labels", {QStringLiteral("--design"), dir.filePath(QStringLiteral("gone.qsl")),
                                         QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(r.exitCode, 1);
    // Qt may say something about the environment first; the message is the last line.
    EXPECT_TRUE(r.err.endsWith("\nCould not find selected design file...\n") ||
                r.err == "Could not find selected design file...\n")
        << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));

    r = Print("print-cards", {QStringLiteral("--select"), QStringLiteral("D"), QStringLiteral("--pdf"),
                              dir.filePath(QStringLiteral("x/y/z.pdf"))});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("could not be written")) << r.err.toStdString();

    struct Usage {
        QStringList args;
    };
    const Usage usages[] = {
        {{QStringLiteral("print-labels"), log}},
        {{QStringLiteral("print-labels"), QStringLiteral("--pdf"), pdf}},
        {{QStringLiteral("print-labels"), log, QStringLiteral("--pdf")}},
        {{QStringLiteral("print-cards"), log, QStringLiteral("--pdf"), pdf, QStringLiteral("--select"),
          QStringLiteral("Y")}},
    };
    for (const Usage& u : usages) {
        const CliResult usage = RunCli(u.args, {}, dir.path());
        EXPECT_EQ(usage.exitCode, 2) << u.args.join(' ').toStdString();
        EXPECT_TRUE(usage.err.contains("usage: drelo-cli print-")) << usage.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(pdf));
}
