// The logbook by keyboard: Alt letters of the windows against the menu bar's, menus opened by
// their letters, where the typing goes after a menu or a dialog, and Edit's states.
#include "GuiTestSupport.h"
#include "app/ui/DreloTemplates.h"
#include "common/ui/AltLetters.h"
#include "common/ui/CChildFrame.h"
#include "support/LogbookFixtures.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

class KeyboardTest : public GuiTest {
protected:
    // A main frame with the program's window kinds and one open logbook, active.
    void Open(CMainFrame& frame) {
        const QString path = AppDir() + QStringLiteral("log.dat");
        BuildOldLogbook(path, 10, {MakeQso("ON4AAA", 263, 0, "20")});
        frame.show();
        QApplication::setActiveWindow(&frame);
        ASSERT_TRUE(frame.OpenDocumentFile(path));
    }
    static QLineEdit* Field(CMainFrame& frame, const char* name) {
        return frame.ActiveFrame()->View()->findChild<QLineEdit*>(QLatin1String(name));
    }
    // The top-level menus, with the letter each one's title marks.
    static std::vector<std::pair<QMenu*, QChar>> Menus(CMainFrame& frame) {
        std::vector<std::pair<QMenu*, QChar>> menus;
        for (QAction* a : frame.menuBar()->actions()) {
            if (a->menu())
                menus.emplace_back(a->menu(), MnemonicLetter(a->menu()->title()));
        }
        return menus;
    }
    static QChar LetterOf(CMainFrame& frame, const char* objectName) {
        for (const auto& [menu, letter] : Menus(frame)) {
            if (menu->objectName() == QLatin1String(objectName))
                return letter;
        }
        return QChar();
    }
    static void PressAlt(QChar letter) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(letter.unicode()), Qt::AltModifier);
    }
    static void Type(const char* text) { QTest::keyClicks(QApplication::focusWidget(), QLatin1String(text)); }
    static void Escape() {
        QWidget* target = QApplication::activePopupWidget();
        QTest::keyClick(target ? target : QApplication::focusWidget(), Qt::Key_Escape);
    }
};

} // namespace

TEST_F(KeyboardTest, EveryWindowKindKeepsClearOfTheMenuBarLetters) {
    const WindowKindRegistry registry = DreloTemplates();
    CMainFrame frame(DreloTemplates());
    Open(frame);
    const QObject* logbook = frame.ActiveDocument();
    // Whatever a window asks when it opens is closed unanswered.
    ModalDriver closeAll({});

    // Each kind's windows use only the letters its registration lists.
    QString windowLetters = registry.AltLettersInUse();
    for (int kind : registry.Kinds()) {
        const CDocTemplate* tmpl = registry.Find(kind);
        CChildFrame* window = tmpl->info.logbook
                                  ? frame.OpenOrActivateView(kind)
                                  : frame.ShowToolWindow(kind, CMainFrame::ToolWindowPath(kind));
        ASSERT_NE(window, nullptr) << "kind " << kind << " made no window";
        for (QChar letter : AltLettersOf(window->View())) {
            EXPECT_TRUE(tmpl->altLetters.contains(letter))
                << "a window of kind " << kind << " uses Alt+" << QString(letter).toStdString()
                << ", which its registration does not list in altLetters";
            if (!windowLetters.contains(letter))
                windowLetters.append(letter);
        }
        // Back to the logbook for the next logbook kind.
        if (!tmpl->info.logbook)
            frame.FramesOf(logbook).constFirst()->RestoreAndActivate();
    }

    // Each menu of the bar has a letter of its own that no window uses; a menu without one has
    // no free letter in its name.
    QString menuLetters;
    for (const auto& [menu, letter] : Menus(frame)) {
        const std::string title = menu->title().toStdString();
        if (letter.isNull())
            continue;
        EXPECT_FALSE(windowLetters.contains(letter)) << title << " takes a letter a window uses";
        EXPECT_FALSE(menuLetters.contains(letter)) << title << " takes the letter of another menu";
        menuLetters.append(letter);
    }
    for (const auto& [menu, letter] : Menus(frame)) {
        if (!letter.isNull())
            continue;
        const QString plain = menu->title().remove(u'&');
        for (QChar c : plain) {
            if (!c.isLetterOrNumber())
                continue;
            EXPECT_TRUE(windowLetters.contains(c.toUpper()) || menuLetters.contains(c.toUpper()))
                << menu->title().toStdString() << " has no letter although " << QString(c).toStdString()
                << " is free";
        }
    }
    EXPECT_FALSE(LetterOf(frame, "menuUtility").isNull());
    EXPECT_FALSE(LetterOf(frame, "menuEdit").isNull());
}

TEST_F(KeyboardTest, AltLettersFromTheEntryFormReachTheirMenuOrTheirField) {
    CMainFrame frame(DreloTemplates());
    Open(frame);
    QLineEdit* call = Field(frame, "CallEdit");
    call->setFocus();
    // Every menu shown while the form is active opens on its letter, and the keys come back.
    for (const auto& [menu, letter] : Menus(frame)) {
        if (letter.isNull() || !menu->menuAction()->isVisible())
            continue;
        PressAlt(letter);
        EXPECT_EQ(QApplication::activePopupWidget(), menu) << menu->title().toStdString();
        Escape();
        Escape();
        EXPECT_EQ(QApplication::focusWidget(), call) << menu->title().toStdString();
    }
    // Every label of the form hands the focus to its field.
    for (QLabel* label : frame.ActiveFrame()->View()->findChildren<QLabel*>()) {
        const QChar letter = MnemonicLetter(label->text());
        if (letter.isNull() || !label->buddy())
            continue;
        call->setFocus();
        PressAlt(letter);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << label->text().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), label->buddy()) << label->text().toStdString();
    }
}

TEST_F(KeyboardTest, TypingGoesBackToTheFieldAfterAMenuOrADialog) {
    CMainFrame frame(DreloTemplates());
    Open(frame);
    QLineEdit* call = Field(frame, "CallEdit");
    call->setFocus();
    Type("ON4");
    PressAlt(LetterOf(frame, "menuQso"));
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    Escape(); // the menu closes; the bar may keep the keys
    Escape(); // the bar gives them back
    Type("X");
    EXPECT_EQ(call->text(), QStringLiteral("ON4X"));
    EXPECT_EQ(QApplication::focusWidget(), call);

    // A dialog opened from a menu by keyboard.
    PressAlt(LetterOf(frame, "menuUtility"));
    QWidget* utility = QApplication::activePopupWidget();
    ASSERT_NE(utility, nullptr);
    bool shown = false;
    OnNextModal([&shown](QWidget* dialog) {
        shown = dialog->objectName() == QLatin1String("gridDialog");
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::keyClick(utility, Qt::Key_G); // "&Grid Locator"
    EXPECT_TRUE(shown);
    // The window manager activates the main window again (offscreen nobody does).
    QApplication::setActiveWindow(&frame);
    EXPECT_EQ(QApplication::focusWidget(), call);
    Type("Y");
    EXPECT_EQ(call->text(), QStringLiteral("ON4XY"));
}

TEST_F(KeyboardTest, EditCommandsFollowTheFieldWhicheverWayTheMenuOpens) {
    CMainFrame frame(DreloTemplates());
    Open(frame);
    QLineEdit* call = Field(frame, "CallEdit");
    QAction* cut = frame.findChild<QAction*>(QStringLiteral("actionCut"));
    QAction* copy = frame.findChild<QAction*>(QStringLiteral("actionCopy"));
    QAction* paste = frame.findChild<QAction*>(QStringLiteral("actionPaste"));
    ASSERT_TRUE(cut && copy && paste);
    const QChar edit = LetterOf(frame, "menuEdit");
    QMenu* editMenu = frame.findChild<QMenu*>(QStringLiteral("menuEdit"));

    const struct {
        bool select;
        bool byKey;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "selection " << c.select << ", by key " << c.byKey);
        call->setFocus();
        call->setText(QStringLiteral("PA3XYZ"));
        if (c.select)
            call->selectAll();
        else
            call->deselect();
        if (c.byKey) {
            PressAlt(edit);
            ASSERT_EQ(QApplication::activePopupWidget(), editMenu);
        } else {
            editMenu->popup(QPoint(10, 10));
        }
        EXPECT_EQ(cut->isEnabled(), c.select);
        EXPECT_EQ(copy->isEnabled(), c.select);
        EXPECT_TRUE(paste->isEnabled());
        editMenu->close();
        if (c.byKey)
            Escape();
        EXPECT_EQ(QApplication::focusWidget(), call);
    }

    // Cut by its letter in the menu opened by key takes the selected text.
    call->setFocus();
    call->setText(QStringLiteral("ON4XYZ"));
    call->setSelection(3, 3);
    PressAlt(edit);
    QTest::keyClick(editMenu, Qt::Key_T); // "Cu&t"
    EXPECT_EQ(call->text(), QStringLiteral("ON4"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("XYZ"));
    EXPECT_EQ(QApplication::focusWidget(), call);

    // A field that cannot be edited may be copied from only; the list is no text field.
    call->setReadOnly(true);
    call->selectAll();
    EXPECT_TRUE(copy->isEnabled());
    EXPECT_FALSE(cut->isEnabled());
    Q_EMIT editMenu->aboutToShow();
    EXPECT_FALSE(paste->isEnabled());
    frame.ActiveFrame()->View()->findChild<QWidget*>(QStringLiteral("QsoList"))->setFocus();
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_FALSE(paste->isEnabled());
}
