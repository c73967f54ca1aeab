/*
 * Checks how the PSK31 window passes a captured QSO on to the logbooks. Each test saves PSK
 * settings with wave-file input and a chosen just-log flag, then shows the PSK window as a tool
 * window of the frame. It fills the capture fields and presses the log button. Without just-log,
 * the QSO is put into the first entry form for the operator to add, and having no logbook open is
 * reported. With just-log, a database dialog picks the logbook and the QSO is added there at once.
 * Every modal dialog or box is answered by a handler queued with OnNextModal or ModalDriver before
 * the click that opens it.
 */
#include "GuiTestSupport.h"
#include "app/ui/DreloTemplates.h"
#include "common/ui/CChildFrame.h"
#include "common/ui/WindowKinds.h"
#include "logging/ui/CDreloView.h"
#include "psk/ui/CDevAVEFrame.h"
#include "settings/PskSettings.h"
#include "support/LogbookFixtures.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMessageBox>
#include <QSettings>

namespace {

class PskLogQsoTest : public GuiTest {
protected:
    // The PSK31 window of the frame, kept stopped (a wave file is its input).
    CDevAVEFrame* OpenPsk(CMainFrame& frame, bool justLog) {
        PskSettings s;
        s.waveFlags = PskSettings::kWaveInput;
        s.justLog = justLog;
        {
            QSettings profile;
            EXPECT_TRUE(s.Save(profile));
        }
        CChildFrame* child = frame.ShowToolWindow(kKindPsk);
        return child ? qobject_cast<CDevAVEFrame*>(child->View()) : nullptr;
    }
    // Only the call and the received report differ between calls. The name, QTH and remarks are
    // fixed values that the form checks look for.
    void Capture(CDevAVEFrame* psk, const char* call, const char* rcvd) {
        psk->findChild<QLineEdit*>(QStringLiteral("call"))->setText(QLatin1String(call));
        psk->findChild<QLineEdit*>(QStringLiteral("name"))->setText(QStringLiteral("Hans"));
        psk->findChild<QLineEdit*>(QStringLiteral("qth"))->setText(QStringLiteral("Berlin"));
        psk->findChild<QLineEdit*>(QStringLiteral("rcvd"))->setText(QLatin1String(rcvd));
        psk->findChild<QLineEdit*>(QStringLiteral("remarks"))->setText(QStringLiteral("first psk"));
    }
    void LogQso(CDevAVEFrame* psk) { psk->findChild<QAbstractButton*>(QStringLiteral("logQso"))->click(); }
    // Walks the MDI subwindows in the area's list order and counts entry forms only. The
    // post-increment compares the count before raising it, so index 0 returns the first entry form
    // found. It returns null when there are fewer forms than the index asks for.
    CDreloView* EntryForm(CMainFrame& frame, int index) {
        int seen = 0;
        for (QMdiSubWindow* w : frame.MdiArea()->subWindowList()) {
            auto* child = qobject_cast<CChildFrame*>(w);
            if (child && child->Kind() == kKindEntryForm && seen++ == index)
                return qobject_cast<CDreloView*>(child->View());
        }
        return nullptr;
    }
};

} // namespace

TEST_F(PskLogQsoTest, CapturedQsoGoesIntoTheEntryFormForTheOperatorToCheck) {
    CMainFrame frame(DreloTemplates());
    frame.show();
    CDevAVEFrame* psk = OpenPsk(frame, false);
    ASSERT_NE(psk, nullptr);
    // No logbook open.
    QString shown;
    // With no logbook open, the log button shows a box instead of filling a form. The handler
    // records the box's text and closes it.
    OnNextModal([&shown](QWidget* box) {
        shown = BoxText(box);
        ClickBox(box, QMessageBox::Ok);
    });
    LogQso(psk);
    EXPECT_EQ(shown, QStringLiteral("Open first a database... "));

    const QString path = AppDir() + QStringLiteral("pa.dat");
    BuildOldLogbook(path, 10, {MakeQso("DL1ABC", 230, 0, "20", 1)});
    ASSERT_TRUE(frame.OpenDocumentFile(path));
    CDreloView* form = EntryForm(frame, 0);
    ASSERT_NE(form, nullptr);
    QStringList added;
    // Every add would emit qsoAdded. An empty list after logging shows the QSO was only placed in
    // the form, not added.
    QObject::connect(form, &CDreloView::qsoAdded, [&added](const QsoRecord& q) { added << q.Call; });
    // The PSK window is brought forward again, because opening the logbook made its entry form the
    // active frame.
    frame.ShowToolWindow(kKindPsk);
    // The received report "57" should reach the form as "579", with 599 as the sent report and 8
    // in the mode field.
    Capture(psk, "DL2XYZ", "57");
    LogQso(psk);
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("CallEdit"))->text(), QStringLiteral("DL2XYZ"));
    const EntryFields& f = form->Model().Fields();
    EXPECT_EQ(f.call, QStringLiteral("DL2XYZ"));
    EXPECT_EQ(f.name, QStringLiteral("Hans"));
    EXPECT_EQ(f.qth, QStringLiteral("Berlin"));
    EXPECT_EQ(f.remarks, QStringLiteral("first psk"));
    EXPECT_EQ(f.rcvd, QStringLiteral("579"));
    EXPECT_EQ(f.sent, QStringLiteral("599"));
    EXPECT_EQ(f.mode, 8);
    EXPECT_TRUE(added.isEmpty()); // the operator adds it
    // After logging, the entry form is the active frame. The capture fields are cleared, and the
    // received report goes back to 599.
    EXPECT_EQ(frame.ActiveFrame()->View(), form);
    // The capture fields are cleared, the reports back at 599.
    EXPECT_TRUE(psk->findChild<QLineEdit*>(QStringLiteral("call"))->text().isEmpty());
    EXPECT_EQ(psk->findChild<QLineEdit*>(QStringLiteral("rcvd"))->text(), QStringLiteral("599"));
}

TEST_F(PskLogQsoTest, JustLogAddsTheQsoToTheChosenLogbook) {
    // Two logbooks, each holding one QSO, give the database dialog two rows. The add can then be
    // checked against each form separately.
    const QString first = AppDir() + QStringLiteral("one.dat"), second = AppDir() + QStringLiteral("two.dat");
    BuildOldLogbook(first, 10, {MakeQso("DL1ABC", 230, 0, "20", 1)});
    BuildOldLogbook(second, 10, {MakeQso("DL1ABC", 230, 0, "20", 1)});
    CMainFrame frame(DreloTemplates());
    frame.show();
    ASSERT_TRUE(frame.OpenDocumentFile(first));
    ASSERT_TRUE(frame.OpenDocumentFile(second));
    CDreloView* one = EntryForm(frame, 0);
    CDreloView* two = EntryForm(frame, 1);
    ASSERT_TRUE(one && two);
    QStringList addedOne, addedTwo;
    QObject::connect(one, &CDreloView::qsoAdded, [&addedOne](const QsoRecord& q) { addedOne << q.Call; });
    QObject::connect(two, &CDreloView::qsoAdded, [&addedTwo](const QsoRecord& q) { addedTwo << q.Call; });
    CDevAVEFrame* psk = OpenPsk(frame, true);
    ASSERT_NE(psk, nullptr);

    // "Databases": Cancel, then OK without a row, log nothing.
    QStringList paths;
    // The first dialog is rejected after its rows are read. The list must show both open logbooks'
    // paths in the order they were opened.
    OnNextModal([&paths](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("databaseList"));
        for (int i = 0; list && i < list->count(); ++i)
            paths << list->item(i)->text();
        qobject_cast<QDialog*>(dialog)->reject();
    });
    Capture(psk, "DL2XYZ", "55");
    LogQso(psk);
    EXPECT_EQ(paths, (QStringList{first, second}));
    QString shown;
    // This handler accepts with no row selected, then queues the handler for the box that follows.
    // That way the box is driven even though it appears only after the accept.
    OnNextModal([&shown](QWidget* dialog) {
        qobject_cast<QDialog*>(dialog)->accept(); // hidden now: the next driver sees the message
        OnNextModal([&shown](QWidget* box) {
            shown = BoxText(box);
            ClickBox(box, QMessageBox::Ok);
        });
    });
    LogQso(psk);
    EXPECT_EQ(shown, QStringLiteral("You did not select a database\nNo record added... "));
    // Neither form reports an add, and the captured call stays in its field, so a refused log
    // loses nothing.
    EXPECT_TRUE(addedOne.isEmpty() && addedTwo.isEmpty());
    EXPECT_EQ(psk->findChild<QLineEdit*>(QStringLiteral("call"))->text(), QStringLiteral("DL2XYZ"));

    // OK with the second logbook: added there at once, through the form's own checks (its
    // question before adding is answered with OK).
    {
        // Handlers are used in order, one for each modal window. The first picks the second row
        // and accepts; the other three each click OK on the boxes that follow. The block limits
        // the driver to this one LogQso call.
        auto ok = [](QWidget* box) { ClickBox(box, QMessageBox::Ok); };
        ModalDriver driver({[](QWidget* dialog) {
                                auto* list = dialog->findChild<QListWidget*>(QStringLiteral("databaseList"));
                                list->setCurrentRow(1);
                                qobject_cast<QDialog*>(dialog)->accept();
                            },
                            ok, ok, ok});
        LogQso(psk);
    }
    // Only the second logbook's form emits qsoAdded, and the capture fields are cleared after the
    // add succeeds.
    EXPECT_TRUE(addedOne.isEmpty());
    EXPECT_EQ(addedTwo, QStringList{QStringLiteral("DL2XYZ")});
    EXPECT_TRUE(psk->findChild<QLineEdit*>(QStringLiteral("call"))->text().isEmpty());
}
