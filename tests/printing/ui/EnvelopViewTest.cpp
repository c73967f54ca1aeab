#include "../PrintingFixture.h"
#include "printing/PrintSettings.h"
#include "printing/ui/CEnvelopView.h"
#include "settings/SetupEnvelope.h"
#include "support/ModalDriver.h"

#include <QAction>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class EnvelopViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        setup.naam = QStringLiteral("Piet Zender");
        setup.adres1 = QStringLiteral("Laan 1");
        setup.plaats = QStringLiteral("Ede");
        setup.land = QStringLiteral("Netherlands");
        setup.breedteEnvelop = 220;
        setup.hoogteEnvelop = 110;
        view = std::make_unique<CEnvelopView>(
            MakeEnvelope(setup, {"John Receiver", "Main Street 5", "", "Springfield", "USA"}),
            [this] { return &printer; });
    }

    QAction* Command(const char* name) {
        for (QAction* a : view->Commands())
            if (a->objectName() == QLatin1String(name))
                return a;
        ADD_FAILURE() << name;
        return nullptr;
    }

    SetupEnvelope setup;
    QPrinter printer;
    std::unique_ptr<CEnvelopView> view;
};

} // namespace

TEST_F(EnvelopViewTest, TheFirstShowSetsComicFontsAndRemindsOfThePrinter) {
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Print envelopes"));
    EXPECT_EQ(view->GetEnvelope().sender.font.family(), QStringLiteral("Comic Sans MS"));
    EXPECT_EQ(view->GetEnvelope().sender.font.pixelSize(), std::lround(10 * view->logicalDpiY() / 72.0));
    EXPECT_EQ(view->GetEnvelope().address.font.pixelSize(), std::lround(14 * view->logicalDpiY() / 72.0));
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalDriver driver({[&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    }});
    view->resize(777, 435);
    view->show();
    QTRY_COMPARE(driver.seen.size(), size_t(1));
    EXPECT_EQ(title, QStringLiteral("Attention"));
    EXPECT_EQ(text, QStringLiteral("Don't forget to setup the printer!  "));
    EXPECT_EQ(icon, QMessageBox::Warning);
    // Only once.
    view->hide();
    view->show();
    QTest::qWait(100);
    EXPECT_EQ(driver.seen.size(), size_t(1));
}

TEST_F(EnvelopViewTest, SelfAddressedAndShowSenderCommands) {
    QAction* show = Command("actionShowSender");
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(show->isChecked());
    show->trigger();
    EXPECT_FALSE(view->GetEnvelope().showSender);
    EXPECT_FALSE(show->isChecked());
    show->trigger();
    EXPECT_TRUE(view->GetEnvelope().showSender);

    Command("actionSelfAdressed")->trigger();
    EXPECT_EQ(view->GetEnvelope().address.lines, view->GetEnvelope().sender.lines);
    EXPECT_EQ(view->GetEnvelope().address.lines[0], QStringLiteral("Piet Zender"));
    EXPECT_FALSE(view->GetEnvelope().showSender);
    EXPECT_FALSE(show->isChecked());
}

TEST_F(EnvelopViewTest, EditAdresTakesTheLinesAndPositions) {
    ModalDriver driver({[](QWidget* w) {
        w->findChild<QLineEdit*>(QStringLiteral("naam"))->setText(QStringLiteral("Mary Receiver"));
        w->findChild<QLineEdit*>(QStringLiteral("adres2"))->setText(QStringLiteral("Box 9"));
        w->findChild<QSpinBox*>(QStringLiteral("vanLinksAdres"))->setValue(120);
        w->findChild<QSpinBox*>(QStringLiteral("regelHoogte"))->setValue(6);
        qobject_cast<QDialog*>(w)->accept();
    }});
    Command("actionEditAdres")->trigger();
    EXPECT_EQ(driver.seen, std::vector<QString>{QStringLiteral("editAdresDialog")});
    const Envelope& e = view->GetEnvelope();
    EXPECT_EQ(e.address.lines[0], QStringLiteral("Mary Receiver"));
    EXPECT_EQ(e.address.lines[2], QStringLiteral("Box 9"));
    EXPECT_EQ(e.address.lines[3], QStringLiteral("Springfield"));
    EXPECT_EQ(e.address.left, 120);
    EXPECT_EQ(e.sender.lineHeight, 6);

    // Cancel keeps everything.
    ModalDriver cancel({[](QWidget* w) {
        w->findChild<QLineEdit*>(QStringLiteral("naam"))->setText(QStringLiteral("Nobody"));
        qobject_cast<QDialog*>(w)->reject();
    }});
    Command("actionEditAdres")->trigger();
    EXPECT_EQ(view->GetEnvelope().address.lines[0], QStringLiteral("Mary Receiver"));
}

TEST_F(EnvelopViewTest, ANewFontScalesTheBlocksLineHeight) {
    const int before = view->GetEnvelope().address.lineHeight; // 7 mm with 14 points
    ModalDriver driver({[](QWidget* w) {
        auto* dialog = qobject_cast<QFontDialog*>(w);
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPointSize(28);
        dialog->setCurrentFont(font);
        dialog->accept();
    }});
    Command("actionFontAddressee")->trigger();
    const EnvelopeBlock& address = view->GetEnvelope().address;
    EXPECT_EQ(address.font.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(address.font.pixelSize(), std::lround(28 * view->logicalDpiY() / 72.0));
    EXPECT_EQ(address.lineHeight, 2 * before);
    EXPECT_EQ(view->GetEnvelope().sender.lineHeight, setup.regelHoogte);
}

TEST_F(EnvelopViewTest, PrintingPutsTheAddressWhereTheWindowShowsIt) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("envelope.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QSizeF(220, 110), QPageSize::Millimeter));
    view->PrintOn(&printer);
    const std::vector<PdfWord> words = PdfWords(pdf, 1);
    const auto john =
        std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == "John"; });
    ASSERT_NE(john, words.end());
    const double pointsPerMm = 72 / 25.4;
    EXPECT_NEAR(john->xMin, setup.vanLinksAdres * pointsPerMm, 1.5);
    EXPECT_NEAR(john->yMin, setup.vanBovenAdres * pointsPerMm, 3);
    // The empty second address line lets the place move up to the third line.
    const auto place =
        std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == "Springfield"; });
    ASSERT_NE(place, words.end());
    EXPECT_NEAR(place->yMin, (setup.vanBovenAdres + 2 * setup.regelHoogteAdres) * pointsPerMm, 3);
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Piet Zender")));
}
