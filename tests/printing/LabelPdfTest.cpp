#include "printing/LabelPdf.h"
#include "PrintingFixture.h"
#include "printing/LabelPrintJob.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class LabelPdfTest : public ::testing::Test {
protected:
    LabelPrintSettings Settings(const QList<QslDesignObject>& design) {
        LabelPrintSettings s;
        s.designFile = WriteDesign(log.Path(QStringLiteral("card.qsl")), design);
        s.text.ownCall = QStringLiteral("PA0OWN");
        return s;
    }
    QString Print(const LabelPrintSettings& settings, QPageLayout layout = LabelPdf::LabelSheetLayout()) {
        const LabelPrintJob job = LabelPrintJob::Prepare(*log.doc.QsoSet(), settings, log.dir.path());
        EXPECT_EQ(job.GetStatus(), LabelPrintJob::Status::Ready);
        const QString pdf = log.Path(QStringLiteral("out%1.pdf").arg(++m_printed));
        QString error;
        EXPECT_TRUE(LabelPdf::Write(job, pdf, layout, &error)) << error.toStdString();
        return pdf;
    }

    TempLogbook log;

private:
    int m_printed = 0;
};

} // namespace

TEST_F(LabelPdfTest, ThreeQsosWithOneCallPrintOnTwoLabels) {
    ASSERT_TRUE(log.Add(LabelQso(QStringLiteral("DL1ABC"), QsoDate(2024, 6, 1, 10, 11))));
    ASSERT_TRUE(log.Add(LabelQso(QStringLiteral("DL1ABC"), QsoDate(2024, 6, 2, 10, 12))));
    ASSERT_TRUE(log.Add(LabelQso(QStringLiteral("DL1ABC"), QsoDate(2024, 6, 3, 10, 13))));
    LabelPrintSettings s = Settings({DesignText(QStringLiteral("To: 'call'"), 50, 50),
                                     DesignText(QStringLiteral("'date1' 'time1'"), 50, 200),
                                     DesignText(QStringLiteral("'date2' 'time2'"), 50, 300)});
    s.qsosPerLabel = 2;
    s.columns = 1;
    s.rows = 1;
    const QString pdf = Print(s);
    ASSERT_EQ(PdfPageCount(pdf), 2);
    // The list is printed from its end: the label with the third QSO comes first.
    const QString first = PdfText(pdf, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("To: DL1ABC"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("03-06-2024 10:13"))) << first.toStdString();
    EXPECT_FALSE(first.contains(QStringLiteral("01-06-2024")));
    const QString second = PdfText(pdf, 2);
    EXPECT_TRUE(second.contains(QStringLiteral("01-06-2024 10:11"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("02-06-2024 10:12"))) << second.toStdString();
}

TEST_F(LabelPdfTest, ATextWithAnEmptySlotPrintsNothing) {
    for (int day = 1; day <= 4; ++day)
        ASSERT_TRUE(log.Add(LabelQso(QStringLiteral("G3AAA"), QsoDate(2023, 2, day, 0, 0))));
    LabelPrintSettings s = Settings({DesignText(QStringLiteral("'call'"), 50, 50),
                                     DesignText(QStringLiteral("Fifth 'date5'"), 50, 150),
                                     DesignText(QStringLiteral("Fourth 'date4'"), 50, 250)});
    s.qsosPerLabel = 4;
    const QString text = PdfText(Print(s));
    EXPECT_TRUE(text.contains(QStringLiteral("Fourth 04-02-2023"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Fifth")));
    EXPECT_FALSE(text.contains(QStringLiteral("date5")));
}

TEST_F(LabelPdfTest, TheFirstLabelGoesToTheFirstFreePositionOfTheSheet) {
    for (const char* call : {"DL1AAA", "DL2BBB", "DL3CCC", "DL4DDD", "DL5EEE"})
        ASSERT_TRUE(log.Add(LabelQso(QString::fromLatin1(call), QsoDate(2024, 1, 1, 0, 0))));
    LabelPrintSettings s = Settings({DesignText(QStringLiteral("'call'"), 100, 100, 12)});
    s.columns = 2;
    s.rows = 3;
    s.firstLabel = 3;
    s.labelWidth = 900;
    s.labelHeight = 800;
    const QString pdf = Print(s);
    ASSERT_EQ(PdfPageCount(pdf), 2); // four labels on the used sheet, one on the next

    // Where each call lands, in points from the page's top-left corner (A4: 595 x 842).
    const double pointsPerTenthMm = 72 / 254.0;
    const double left = (2100 - 2 * 900) / 2.0, top = (2970 - 3 * 800) / 2.0;
    auto expected = [&](int column, int row) {
        return QPointF((left + column * 900 + 100) * pointsPerTenthMm,
                       (top + row * 800 + 100) * pointsPerTenthMm);
    };
    const std::vector<PdfWord> page1 = PdfWords(pdf, 1);
    ASSERT_EQ(page1.size(), 4u);
    // All go to one entity and so keep index (call) order; printing starts from the end of the list.
    const std::pair<const char*, QPointF> placed[] = {{"DL5EEE", expected(0, 2)},
                                                      {"DL4DDD", expected(1, 0)},
                                                      {"DL3CCC", expected(1, 1)},
                                                      {"DL2BBB", expected(1, 2)}};
    for (const auto& [call, at] : placed) {
        const auto word =
            std::find_if(page1.begin(), page1.end(), [&](const PdfWord& w) { return w.text == call; });
        ASSERT_NE(word, page1.end()) << call;
        EXPECT_NEAR(word->xMin, at.x(), 2) << call;
        EXPECT_NEAR(word->yMin, at.y(), 4) << call; // the top of the glyphs is a little below the cell's
    }
    const std::vector<PdfWord> page2 = PdfWords(pdf, 2);
    ASSERT_EQ(page2.size(), 1u);
    EXPECT_EQ(page2[0].text, QStringLiteral("DL1AAA"));
    EXPECT_NEAR(page2[0].xMin, expected(0, 0).x(), 2);
    EXPECT_NEAR(page2[0].yMin, expected(0, 0).y(), 4);
}

TEST_F(LabelPdfTest, ZerosOfCallsPrintSlashedAndDatesKeepTheirs) {
    QsoRecord q = LabelQso(QStringLiteral("PA0ZRO"), QsoDate(2020, 10, 10, 20, 0));
    q.Qslmgr = QStringLiteral("ON0MGR");
    ASSERT_TRUE(log.Add(q));
    LabelPrintSettings s = Settings({DesignText(QStringLiteral("'call' 'viaqslmgr' de 'owncall'"), 50, 50),
                                     DesignText(QStringLiteral("'date1' 'time1' 'power'"), 50, 200)});
    const QString text = PdfText(Print(s));
    EXPECT_TRUE(text.contains(QStringLiteral("PAØZRO via ONØMGR de PAØOWN"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("10-10-2020 20:00 100"))) << text.toStdString();

    s.text.zeroWithSlash = false;
    const QString plain = PdfText(Print(s));
    EXPECT_TRUE(plain.contains(QStringLiteral("PA0ZRO via ON0MGR de PA0OWN"))) << plain.toStdString();
}

TEST_F(LabelPdfTest, NoManagerPrintsNoViaAndTheCardGoesToTheCall) {
    ASSERT_TRUE(log.Add(LabelQso(QStringLiteral("VK2XYZ"), QsoDate(2022, 5, 5, 0, 0))));
    LabelPrintSettings s =
        Settings({DesignText(QStringLiteral("[To 'call' 'viaqslmgr'|'qslmgr'|'callsort']"), 50, 50)});
    s.text.zeroWithSlash = false;
    const QString text = PdfText(Print(s));
    EXPECT_TRUE(text.contains(QStringLiteral("[To VK2XYZ ||VK2XYZ]"))) << text.toStdString();
}

TEST_F(LabelPdfTest, CardsPrintOnePerPageOfTheCardsSize) {
    for (const char* call : {"F5AA", "F6BB"})
        ASSERT_TRUE(log.Add(LabelQso(QString::fromLatin1(call), QsoDate(2024, 1, 1, 0, 0))));
    LabelPrintSettings s = Settings({DesignText(QStringLiteral("'call'"), 100, 100)});
    s.labelWidth = 1400;
    s.labelHeight = 900;
    const QString pdf = Print(s, LabelPdf::CardLayout(s.labelWidth, s.labelHeight));
    EXPECT_EQ(PdfPageCount(pdf), 2);
    const std::vector<PdfWord> words = PdfWords(pdf, 1);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_NEAR(words[0].xMin, 100 * 72 / 254.0, 2);
}

TEST_F(LabelPdfTest, AMissingDesignFileStopsBeforeAnyPage) {
    ASSERT_TRUE(log.Add(LabelQso(QStringLiteral("W1AW"), QsoDate(2024, 1, 1, 0, 0))));
    LabelPrintSettings s;
    s.designFile = QStringLiteral("missing.qsl");
    EXPECT_EQ(LabelPrintJob::Prepare(*log.doc.QsoSet(), s, log.dir.path()).GetStatus(),
              LabelPrintJob::Status::MissingDesign);
    s.designFile.clear();
    EXPECT_EQ(LabelPrintJob::Prepare(*log.doc.QsoSet(), s, log.dir.path()).GetStatus(),
              LabelPrintJob::Status::MissingDesign);
    EXPECT_STREQ(kMissingDesignFileText, "Could not find selected design file...\n");

    // Nothing marked: no labels and no pages.
    LabelPrintSettings d = Settings({DesignText(QStringLiteral("'call'"), 0, 0)});
    d.markedAs = 3;
    const LabelPrintJob none = LabelPrintJob::Prepare(*log.doc.QsoSet(), d, log.dir.path());
    EXPECT_EQ(none.GetStatus(), LabelPrintJob::Status::NoLabels);
    EXPECT_EQ(none.PageCount(), 0);
}

TEST_F(LabelPdfTest, DamagedDesignsStillPrintTheirSoundObjects) {
    ASSERT_TRUE(log.Add(LabelQso(QStringLiteral("ZL1AA"), QsoDate(2024, 1, 1, 0, 0))));
    QslDesignObject huge = DesignText(QStringLiteral("'call' huge"), 2147483647, -2147483647, 2147483647);
    QslDesignObject line = DesignText(QString(), -2147483647, 5, 0);
    line.SetKind(QslDesignObject::kKindLine);
    line.SetX2(2147483647);
    line.SetWidth(-5);
    line.SetPenStyle(3);
    QslDesignObject noFace = DesignText(QStringLiteral("Sound 'call'"), 50, 50);
    noFace.SetFaceName(QStringLiteral("Font That Is Not Installed"));
    QslDesignObject noNul = DesignText(QString(), 50, 300, 5);
    QByteArray raw = noNul.ToBytes();
    raw.replace(108, 80, QByteArray(80, 'N'));
    raw.replace(76, 32, QByteArray(32, 'F'));
    const QString text = PdfText(Print(Settings({huge, line, noFace, QslDesignObject::FromBytes(raw)})));
    EXPECT_TRUE(text.contains(QStringLiteral("Sound ZL1AA"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString(80, 'N'))) << text.toStdString();
}
