/*
 * Drives the frame's print commands on a small logbook and checks what reaches the printer or the
 * envelope window. The fixture builds an empty logbook, opens it and adds the given QSOs through
 * the active logbook. It keeps the frame and its entry view for the checks. One test writes a
 * label design, prints the marked QSOs to a PDF through the print dialog and reads the text back.
 * The other selects a QSO, opens the envelope window and checks the address lines, the envelope
 * menu and which menus are visible.
 */
#include "GuiTestSupport.h"
#include "app/ui/DreloTemplates.h"
#include "callsign/DxccEntity.h"
#include "callsign/EntityResolver.h"
#include "common/ui/CChildFrame.h"
#include "logging/ui/CDreloView.h"
#include "printing/ui/CEnvelopView.h"
#include "qsldesign/QslDesignFile.h"
#include "settings/DreloSettings.h"
#include "stats/CDreloDoc.h"
#include "support/LogbookFixtures.h"
#include "support/PdfText.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableView>
#include <QtTest/QTest>

namespace {

// Builds a QSO with its entity resolved from the call and a name and address filled in. The
// optional manager goes into Qslmgr; in the envelope test it decides whose country the envelope
// shows.
QsoRecord Waiting(const QString& call, const QString& name, const QString& manager = QString()) {
    QsoRecord q = MakeQso(call, ResolveEntity(call), 0, QStringLiteral("20"), 0, 0);
    q.Name = name;
    q.Address1 = QStringLiteral("Main Street 1");
    q.Qth = QStringLiteral("Springfield");
    q.Qslmgr = manager;
    return q;
}

class PrintingCommandsTest : public GuiTest {
protected:
    // The logbook file is created empty, and each row is then added with AddOrUpdateQso, so every
    // row goes through the logbook's normal add path. The assertions record a fatal failure if the
    // file does not open, a row is refused, or the active view is not a CDreloView.
    void Open(const std::vector<QsoRecord>& rows) {
        const QString path = AppDir() + QStringLiteral("pa.dat");
        BuildOldLogbook(path, 10, {});
        frame = std::make_unique<CMainFrame>(DreloTemplates());
        frame->show();
        ASSERT_TRUE(frame->OpenDocumentFile(path));
        for (const QsoRecord& q : rows)
            ASSERT_TRUE(frame->ActiveLogbook()->AddOrUpdateQso(true, q));
        view = qobject_cast<CDreloView*>(frame->ActiveFrame()->View());
        ASSERT_NE(view, nullptr);
    }
    // Looks up a frame action by its object name. It returns null when no such action exists.
    QAction* Action(const char* name) { return frame->findChild<QAction*>(QLatin1String(name)); }

    // The fixture owns the frame, so it lives for the whole test and is destroyed with the
    // fixture.
    std::unique_ptr<CMainFrame> frame;
    CDreloView* view = nullptr;
};

} // namespace

TEST_F(PrintingCommandsTest, FilePrintOfTheEntryFormPrintsTheMarkedQsos) {
    // The design file the settings name by default, in the program's folder.
    QslDesignObject text;
    // The quoted words are placeholders. The printed text shows 'call' replaced by the QSO's call
    // and 'owncall' replaced by the own call set below.
    text.SetText(QStringLiteral("'call' de 'owncall'"));
    text.SetFaceName(QStringLiteral("DejaVu Sans"));
    text.SetX(50);
    text.SetY(50);
    // The design is written under the file name the settings use by default, so the first print
    // finds it without changing any setting.
    ASSERT_TRUE(QslDesignFile::Write(AppDir() + QStringLiteral("QslLabel.qsl"), {text}));
    Open({Waiting(QStringLiteral("DL1AAA"), QStringLiteral("Hans")),
          Waiting(QStringLiteral("G4BBB"), QStringLiteral("Bob"))});
    // The expected printed text shows PA0OWN with Ø in place of its zero.
    frame->Settings().main.callname = QStringLiteral("PA0OWN");
    EXPECT_TRUE(Action("actionPrint")->isEnabled());
    EXPECT_TRUE(Action("actionPrintPreview")->isEnabled());

    // Output goes to a PDF in the test folder so the pages can be counted and their text read
    // back.
    QPrinter* printer = frame->Printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = AppDir() + QStringLiteral("labels.pdf");
    printer->setOutputFileName(pdf);
    int first = 0, last = 0;
    // Records the page range the dialog offers, then accepts it. Two marked QSOs at one label per
    // sheet give pages 1 to 2.
    OnNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QPrintDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        first = dialog->minPage();
        last = dialog->maxPage();
        dialog->accept();
    });
    Action("actionPrint")->trigger();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 2); // one label per sheet by default
    EXPECT_EQ(PdfPageCount(pdf), 2);
    const QString printed = PdfText(pdf);
    EXPECT_TRUE(printed.contains(QStringLiteral("DL1AAA de PAØOWN"))) << printed;
    EXPECT_TRUE(printed.contains(QStringLiteral("G4BBB de PAØOWN"))) << printed;

    // A design file that is not there is said, and nothing is printed.
    frame->Settings().labels.naamLabelFile = QStringLiteral("gone.qsl");
    QString said;
    OnNextModal([&](QWidget* box) {
        said = BoxText(box);
        ClickBox(box, QMessageBox::Ok);
    });
    Action("actionPrint")->trigger();
    EXPECT_EQ(said, QStringLiteral("Could not find selected design file...\n"));
}

TEST_F(PrintingCommandsTest, PrintEnvelopesOpensTheEnvelopeWindowForTheSelectedQso) {
    Open({Waiting(QStringLiteral("JA1ZZ"), QStringLiteral("Taro"), QStringLiteral("W3HNK"))});
    QAction* envelopes = view->findChild<QAction*>(QStringLiteral("PrintEnvelopesAction"));
    ASSERT_NE(envelopes, nullptr);
    // The command needs a selected row; having QSOs in the logbook is not enough.
    EXPECT_FALSE(envelopes->isEnabled()); // no row selected yet
    // LookupMarked(0) fills the list, and exactly one row is expected: the JA1ZZ QSO.
    view->Model().LookupMarked(0);
    auto* list = view->findChild<QTableView*>(QStringLiteral("QsoList"));
    ASSERT_EQ(list->model()->rowCount(), 1);
    list->selectRow(0);
    // QTRY_VERIFY keeps processing events until the action becomes enabled or the wait times out.
    QTRY_VERIFY(envelopes->isEnabled());

    QString reminder;
    OnNextModal([&](QWidget* box) {
        reminder = BoxText(box);
        ClickBox(box, QMessageBox::Ok);
    });
    envelopes->trigger();
    // The reminder must match exactly, trailing spaces included.
    QTRY_COMPARE(reminder, QStringLiteral("Don't forget to setup the printer!  "));

    ASSERT_EQ(frame->ActiveFrame()->Kind(), kKindEnvelope);
    auto* envelope = qobject_cast<CEnvelopView*>(frame->ActiveFrame()->View());
    ASSERT_NE(envelope, nullptr);
    // The card goes through the manager: his country is on the envelope.
    const std::array<QString, 5> expected{"Taro", "Main Street 1", "", "Springfield",
                                          EntityName(ResolveEntity(QStringLiteral("W3HNK")))};
    EXPECT_EQ(envelope->GetEnvelope().address.lines, expected);
    // The left sender field comes straight from the envelope settings.
    EXPECT_EQ(envelope->GetEnvelope().sender.left, frame->Settings().envelope.vanLinks);
    // Its own menu and File, Print.
    auto* menu = frame->findChild<QMenu*>(QStringLiteral("menuEnvelope"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->menuAction()->isVisible());
    // The envelope menu holds exactly the view's own commands, in the same order. The QSO menu is
    // hidden while the envelope window is active.
    EXPECT_EQ(menu->actions(), envelope->Commands());
    EXPECT_TRUE(Action("actionPrint")->isEnabled());
    EXPECT_FALSE(frame->findChild<QMenu*>(QStringLiteral("menuQso"))->menuAction()->isVisible());
}
