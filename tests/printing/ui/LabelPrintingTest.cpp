#include "printing/ui/LabelPrinting.h"
#include "../PrintingFixture.h"
#include "support/ModalDriver.h"

#include <QMessageBox>
#include <QPrinter>
#include <gtest/gtest.h>

TEST(LabelPrinting, MissingDesignAndNoMarkedQsosAreSaidAndGiveNoJob) {
    TempLogbook log;
    ASSERT_TRUE(log.Add(LabelQso(QStringLiteral("W1AW"), QsoDate(2024, 1, 1, 0, 0))));
    LabelPrintSettings s;
    s.designFile = QStringLiteral("gone.qsl");
    QStringList texts;
    auto answer = [&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        texts << box->text();
        box->accept();
    };
    {
        ModalDriver driver({answer});
        EXPECT_FALSE(LabelPrinting::Prepare(nullptr, *log.doc.QsoSet(), s, log.dir.path()).has_value());
    }
    s.designFile =
        WriteDesign(log.Path(QStringLiteral("d.qsl")), {DesignText(QStringLiteral("'call'"), 0, 0)});
    s.markedAs = 3;
    {
        ModalDriver driver({answer});
        EXPECT_FALSE(LabelPrinting::Prepare(nullptr, *log.doc.QsoSet(), s, log.dir.path()).has_value());
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Could not find selected design file...\n"),
                                  QStringLiteral("No QSO is marked D for a card or label.")}));
    s.markedAs = 0;
    EXPECT_TRUE(LabelPrinting::Prepare(nullptr, *log.doc.QsoSet(), s, log.dir.path()).has_value());
}

TEST(LabelPrinting, ThePrintersPageRangeChoosesTheSheets) {
    TempLogbook log;
    for (const char* call : {"DL1AAA", "DL2BBB", "DL3CCC"})
        ASSERT_TRUE(log.Add(LabelQso(QString::fromLatin1(call), QsoDate(2024, 1, 1, 0, 0))));
    LabelPrintSettings s;
    s.designFile =
        WriteDesign(log.Path(QStringLiteral("d.qsl")), {DesignText(QStringLiteral("To 'call'"), 100, 100)});
    const auto job = LabelPrinting::Prepare(nullptr, *log.doc.QsoSet(), s, log.dir.path());
    ASSERT_TRUE(job.has_value());
    ASSERT_EQ(job->PageCount(), 3);

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(log.Path(QStringLiteral("range.pdf")));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    LabelPrinting::PrintPages(&printer, *job);
    const QString pdf = log.Path(QStringLiteral("range.pdf"));
    EXPECT_EQ(PdfPageCount(pdf), 2);
    // Page 1 would hold the last label (DL3CCC); pages 2 and 3 hold the other two.
    const QString text = PdfText(pdf);
    EXPECT_FALSE(text.contains(QStringLiteral("DL3CCC"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("To DL2BBB")));
    EXPECT_TRUE(text.contains(QStringLiteral("To DL1AAA")));
}
