#include "interchange/AdifExport.h"
#include "logdb/LogbookFile.h"
#include "support/LogbookFixtures.h"
#include "support/TempLogbook.h"

#include <gtest/gtest.h>

namespace {

QsoRecord Marked(const QString& call, int qslSent, double date) {
    QsoRecord q = MakeQso(call, 263, 0, QStringLiteral("20"), 1, qslSent, date);
    q.Rcvd = q.Sent = QStringLiteral("599");
    return q;
}

} // namespace

TEST(AdifExport, WholeLogbookInDateOrderWithCrLf) {
    TempLogbook log;
    ASSERT_TRUE(log.Add(Marked(QStringLiteral("PA0C"), 1, QsoDate(2024, 1, 3, 10, 0))));
    ASSERT_TRUE(log.Add(Marked(QStringLiteral("PA0A"), 1, QsoDate(2024, 1, 1, 10, 0))));
    ASSERT_TRUE(log.Add(Marked(QStringLiteral("PA0B"), 1, QsoDate(2024, 1, 2, 10, 0))));
    log.doc.QsoSet()->SetCurrentIndex(QStringLiteral("CallIdx"));
    const QString file = log.FilePath(QStringLiteral("all.adi"));
    const AdifExportResult r = ExportAdif(log.doc, file, AdifSelection::All);
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(r.emptyLogbook);
    EXPECT_EQ(r.records, 3);
    EXPECT_EQ(log.doc.QsoSet()->GetCurrentIndex(), QStringLiteral("CallIdx"));
    const QByteArray text = TempLogbook::Read(file);
    EXPECT_TRUE(text.contains("\r\nExported 3 records from Drelo\r\n"));
    const qsizetype a = text.indexOf("PA0A"), b = text.indexOf("PA0B"), c = text.indexOf("PA0C");
    EXPECT_TRUE(a > 0 && a < b && b < c);
    EXPECT_EQ(text.count('\n'), text.count("\r\n"));
    EXPECT_EQ(text.count("<EOR>"), 3);
}

TEST(AdifExport, EmptyLogbookGivesTheHeaderAlone) {
    TempLogbook log;
    const QString file = log.FilePath(QStringLiteral("empty.adi"));
    const AdifExportResult r = ExportAdif(log.doc, file, AdifSelection::All);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.emptyLogbook);
    EXPECT_TRUE(TempLogbook::Read(file).endsWith("<EOH>\r\n\r\n"));
}

TEST(AdifExport, FileThatCannotBeMade) {
    TempLogbook log;
    ASSERT_TRUE(log.Add(Marked(QStringLiteral("PA0A"), 1, QsoDate(2024, 1, 1, 10, 0))));
    EXPECT_FALSE(
        ExportAdif(log.doc, log.FilePath(QStringLiteral("no/such/folder/x.adi")), AdifSelection::All).ok);
    EXPECT_FALSE(ExportAdif(log.doc, log.dir.path(), AdifSelection::All).ok);
}

TEST(AdifExport, LabelSelectionsAndMarkingThemSent) {
    TempLogbook log;
    // Many marked QSOs: marking one moves it out of the mark's run, which must not skip the next.
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(log.Add(Marked(QStringLiteral("PA%1L").arg(i), 0, QsoDate(2024, 1, 1, 10, i))));
    ASSERT_TRUE(log.Add(Marked(QStringLiteral("PA0D"), 3, QsoDate(2024, 1, 2, 10, 0))));
    ASSERT_TRUE(log.Add(Marked(QStringLiteral("PA0N"), 1, QsoDate(2024, 1, 2, 11, 0))));
    ASSERT_TRUE(log.Add(Marked(QStringLiteral("PA0Y"), 2, QsoDate(2024, 1, 2, 12, 0))));
    const std::vector<qint32> stats = ReadStatsFile(StatsFilePath(log.path));

    const QString lFile = log.FilePath(QStringLiteral("l.adi"));
    const AdifExportResult l = ExportAdif(log.doc, lFile, AdifSelection::MarkedL);
    EXPECT_TRUE(l.ok);
    EXPECT_EQ(l.records, 40);
    const QByteArray lText = TempLogbook::Read(lFile);
    EXPECT_FALSE(lText.contains("Exported"));
    EXPECT_EQ(lText.count("<QSL_SENT:1>R"), 40);
    EXPECT_FALSE(lText.contains("PA0D"));

    const QString dFile = log.FilePath(QStringLiteral("d.adi"));
    const AdifExportResult d = ExportAdif(log.doc, dFile, AdifSelection::MarkedD);
    EXPECT_EQ(d.records, 1);
    EXPECT_TRUE(TempLogbook::Read(dFile).contains("<CALL:4>PA0D"));

    EXPECT_EQ(MarkAdifSelectionSent(log.doc, AdifSelection::MarkedL), 40);
    int y = 0, dLeft = 0;
    for (const QsoRecord& q : log.Rows()) {
        y += q.Qslsent == 2;
        dLeft += q.Qslsent == 3;
    }
    EXPECT_EQ(y, 41);
    EXPECT_EQ(dLeft, 1);
    EXPECT_EQ(ReadStatsFile(StatsFilePath(log.path)), stats);

    // Nothing marked L any more: the header alone, and marking changes nothing.
    const AdifExportResult none = ExportAdif(log.doc, lFile, AdifSelection::MarkedL);
    EXPECT_TRUE(none.ok);
    EXPECT_FALSE(none.emptyLogbook);
    EXPECT_EQ(none.records, 0);
    EXPECT_FALSE(TempLogbook::Read(lFile).contains("<EOR>"));
    EXPECT_EQ(MarkAdifSelectionSent(log.doc, AdifSelection::MarkedL), 0);
}

TEST(AdifExport, FrequenciesThatAreNoneStayOutAndAreCounted) {
    TempLogbook log;
    const struct {
        const char* call;
        const char* freq;
    } rows[] = {{"PA0A", "14.025"}, {"PA0B", "14.0x5"}, {"PA0C", "abc"}, {"PA0D", ""}, {"PA0E", "7.050.0"}};
    for (const auto& r : rows) {
        QsoRecord q = Marked(QString::fromLatin1(r.call), 1, QsoDate(2024, 1, 1, 10, 0));
        q.Freq = QString::fromLatin1(r.freq);
        ASSERT_TRUE(log.Add(q));
    }
    const QString file = log.FilePath(QStringLiteral("all.adi"));
    const AdifExportResult r = ExportAdif(log.doc, file, AdifSelection::All);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.records, 5);
    EXPECT_EQ(r.withoutFrequency, 2) << "an empty frequency is no text left out";
    const QByteArray text = TempLogbook::Read(file);
    EXPECT_TRUE(text.contains("<FREQ:6>14.025 "));
    EXPECT_TRUE(text.contains("<FREQ:7>7.050.0 "));
    EXPECT_FALSE(text.contains("14.0x5"));
    EXPECT_FALSE(text.contains("abc"));
    EXPECT_TRUE(text.contains("<FREQ:0> "));
    EXPECT_EQ(text.count("<FREQ:"), 3);
    EXPECT_EQ(AdifWithoutFrequencyText(2),
              QStringLiteral("2 QSOs went out without their frequency (FREQ): the "
                             "text logged as their frequency is not a number."));
    EXPECT_TRUE(AdifWithoutFrequencyText(1).startsWith(QStringLiteral("1 QSO went out without its")));
}
