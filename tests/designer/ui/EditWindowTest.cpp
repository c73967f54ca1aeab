#include "PentaroFixture.h"
#include "designer/CFontColorDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QSpinBox>
#include <QtTest/QTest>

namespace {

QslDesignObject TextObject(const QString& text, int x, int y) {
    QslDesignObject object;
    object.SetText(text);
    object.SetX(x);
    object.SetY(y);
    return object;
}

QStringList ListTexts(QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QStringList ObjectTexts(const CPentaroDoc* doc) {
    QStringList texts;
    for (const QslDesignObject& object : doc->Objects())
        texts << object.Text();
    return texts;
}

} // namespace

class EditWindowTest : public PentaroTest {
protected:
    void SetUp() override {
        PentaroTest::SetUp();
        // Four objects: A, B, C and a line D.
        QslDesignObject line = TextObject(QStringLiteral("D"), 10, 20);
        line.SetKind(QslDesignObject::kKindLine);
        line.SetX2(300);
        line.SetY2(40);
        line.SetFontSize(9);
        QByteArray bytes;
        for (const QslDesignObject& o :
             {TextObject(QStringLiteral("A"), 1, 2), TextObject(QStringLiteral("B"), 3, 4),
              TextObject(QStringLiteral("C"), 5, 6), line})
            bytes += o.ToBytes();
        WriteFile(FilePath(QStringLiteral("four.qsl")), bytes);
        doc = frame->OpenDesign(FilePath(QStringLiteral("four.qsl")));
        ASSERT_NE(doc, nullptr);
        view = EditView();
        ASSERT_NE(view, nullptr);
        list = Find<QListWidget>(view, "objectList");
    }

    CPentaroDoc* doc = nullptr;
    CPentaroView* view = nullptr;
    QListWidget* list = nullptr;
};

TEST_F(EditWindowTest, SelectingAnObjectShowsItsFields) {
    EXPECT_EQ(ListTexts(list), (QStringList{"A", "B", "C", "D"}));
    SelectRows({3});
    EXPECT_EQ(Find<QLineEdit>(view, "textEdit")->text(), QStringLiteral("D"));
    EXPECT_EQ(Find<QSpinBox>(view, "xSpin")->value(), 10);
    EXPECT_EQ(Find<QSpinBox>(view, "ySpin")->value(), 20);
    EXPECT_EQ(Find<QSpinBox>(view, "angleSpin")->value(), 300);
    EXPECT_EQ(Find<QSpinBox>(view, "y2Spin")->value(), 40);
    EXPECT_EQ(Find<QSpinBox>(view, "fontSizeSpin")->value(), 9);
    EXPECT_EQ(Find<QComboBox>(view, "kindCombo")->currentText(), QStringLiteral("Line"));
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(EditWindowTest, EditingAFieldWritesTheFieldsBackIntoTheObject) {
    SelectRows({1});
    auto* text = Find<QLineEdit>(view, "textEdit");
    text->selectAll();
    QTest::keyClicks(text, QStringLiteral("'call'"));
    Find<QSpinBox>(view, "xSpin")->setValue(150);
    Find<QSpinBox>(view, "angleSpin")->setValue(900);
    Find<QSpinBox>(view, "y2Spin")->setValue(77);

    const QslDesignObject& b = doc->Object(1);
    EXPECT_EQ(b.Text(), QStringLiteral("'call'"));
    EXPECT_EQ(b.X(), 150);
    EXPECT_EQ(b.Y(), 4);
    // "X/deg" is the second X and the angle: escapement and orientation follow it.
    EXPECT_EQ(b.X2(), 900);
    EXPECT_EQ(b.Orientation(), 900);
    EXPECT_EQ(b.Escapement(), 900);
    EXPECT_EQ(b.Y2(), 77);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("'call'"));
    // Only characters a design file can hold are taken.
    for (QChar c : QStringLiteral("\u4E2D\u20AC")) {
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(text, &typed);
    }
    EXPECT_EQ(doc->Object(1).Text(), QStringLiteral("'call'\u20AC"));
    text->selectAll();
    QTest::keyClicks(text, QStringLiteral("'call'"));
    EXPECT_TRUE(doc->IsModified());
    // The other objects are untouched.
    EXPECT_EQ(doc->Object(0).X(), 1);
    EXPECT_EQ(doc->Object(2).Text(), QStringLiteral("C"));

    // The kind list turns the object into a line.
    auto* kind = Find<QComboBox>(view, "kindCombo");
    kind->setCurrentIndex(1);
    Q_EMIT kind->activated(1);
    EXPECT_TRUE(doc->Object(1).IsLine());
}

TEST_F(EditWindowTest, ValuesBeyondTheFieldRangeSurviveAnEditOfAnotherField) {
    QslDesignObject odd = TextObject(QStringLiteral("odd"), -50, 9000);
    odd.SetFontSize(-8);
    doc->ReplaceObject(0, odd);
    view->OnRefresh();
    SelectRows({0});
    auto* text = Find<QLineEdit>(view, "textEdit");
    text->setFocus();
    QTest::keyClick(text, Qt::Key_End);
    QTest::keyClicks(text, QStringLiteral("er"));
    EXPECT_EQ(doc->Object(0).Text(), QStringLiteral("odder"));
    EXPECT_EQ(doc->Object(0).X(), -50);
    EXPECT_EQ(doc->Object(0).Y(), 9000);
    EXPECT_EQ(doc->Object(0).FontSize(), -8);
}

TEST_F(EditWindowTest, SeveralSelectedObjectsDisableTheObjectFields) {
    SelectRows({0, 2});
    for (const char* name : {"textEdit", "coordinatesGroup", "fontSizeSpin", "kindCombo"})
        EXPECT_FALSE(view->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_TRUE(Find<QWidget>(view, "fontButton")->isEnabled());
    SelectRows({2});
    for (const char* name : {"textEdit", "coordinatesGroup", "fontSizeSpin", "kindCombo"})
        EXPECT_TRUE(view->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) << name;
}

TEST_F(EditWindowTest, FontChangesEverySelectedObjectAndKeepsTheirOtherFields) {
    QslDesignObject c = doc->Object(2);
    c.SetCharSet(2);
    c.SetWidth(7);
    doc->ReplaceObject(2, c);
    SelectRows({0, 2});
    QFont chosen(QStringLiteral("DejaVu Serif"));
    chosen.setPointSize(20);
    chosen.setWeight(QFont::Bold);
    chosen.setItalic(true);
    chosen.setUnderline(true);
    ModalAnswers answers({[&](QWidget* modal) {
        auto* dialog = qobject_cast<CFontColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->SetSelection(chosen, QColor(255, 0, 0));
        dialog->accept();
    }});
    view->OnFont();
    EXPECT_EQ(answers.seen, QStringList{QStringLiteral("fontColorDialog")});
    for (int row : {0, 2}) {
        SCOPED_TRACE(row);
        const QslDesignObject& o = doc->Object(row);
        EXPECT_EQ(o.FaceName(), QStringLiteral("DejaVu Serif"));
        EXPECT_EQ(o.FontSize(), 20);
        EXPECT_EQ(o.Weight(), 700);
        EXPECT_TRUE(o.Italic());
        EXPECT_TRUE(o.Underline());
        EXPECT_FALSE(o.StrikeOut());
        EXPECT_EQ(o.ColorRef(), 0x000000FFu);
        EXPECT_EQ(o.CharSet(), 2); // taken from the object at the caret
    }
    EXPECT_EQ(doc->Object(2).Width(), 7);
    EXPECT_EQ(doc->Object(2).X(), 5);
    EXPECT_EQ(doc->Object(1).FaceName(), QStringLiteral("Arial"));
    EXPECT_EQ(doc->Object(1).FontSize(), 12);
}

TEST_F(EditWindowTest, FontKeepsAFaceThatIsNotInstalledUnlessAnotherIsChosen) {
    SelectRows({0});
    // "Arial" is not installed here: the dialog shows its stand-in; a size change keeps "Arial".
    ModalAnswers answers({[&](QWidget* modal) {
        auto* dialog = qobject_cast<CFontColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        QFont font = dialog->SelectedFont();
        font.setPointSize(15);
        dialog->SetSelection(font, dialog->SelectedColor());
        dialog->accept();
    }});
    view->OnFont();
    EXPECT_EQ(doc->Object(0).FaceName(), QStringLiteral("Arial"));
    EXPECT_EQ(doc->Object(0).FontSize(), 15);
    EXPECT_EQ(doc->Object(0).Weight(), 400);
}

TEST_F(EditWindowTest, AddDeleteAndCopyKeepListAndObjectsInStep) {
    // Without a selection the commands say so and change nothing.
    list->clearSelection();
    {
        ModalAnswers answers({Click(QMessageBox::Ok), Click(QMessageBox::Ok), Click(QMessageBox::Ok)});
        view->OnDeleteObject();
        view->OnCopyObject();
        view->OnFont();
        EXPECT_EQ(answers.seen, QStringList(3, QStringLiteral("No object selected...")));
    }
    EXPECT_EQ(doc->ObjectCount(), 4);
    EXPECT_FALSE(doc->IsModified());

    // Copy appends the selected objects, the last one first.
    SelectRows({0, 2});
    view->OnCopyObject();
    EXPECT_EQ(ObjectTexts(doc), (QStringList{"A", "B", "C", "D", "C", "A"}));
    EXPECT_EQ(ListTexts(list), ObjectTexts(doc));
    EXPECT_EQ(doc->Object(5), doc->Object(0));

    // Delete asks first; No keeps everything.
    SelectRows({1, 3, 4});
    {
        ModalAnswers answers({Click(QMessageBox::No)});
        view->OnDeleteObject();
        EXPECT_EQ(answers.seen, QStringList{QStringLiteral("Are you sure ?")});
    }
    EXPECT_EQ(doc->ObjectCount(), 6);
    {
        ModalAnswers answers({Click(QMessageBox::Yes)});
        view->OnDeleteObject();
    }
    EXPECT_EQ(ObjectTexts(doc), (QStringList{"A", "C", "A"}));
    EXPECT_EQ(ListTexts(list), ObjectTexts(doc));

    // Add appends a new object and selects it.
    view->OnAddObject();
    EXPECT_EQ(doc->Object(3), QslDesignObject());
    EXPECT_EQ(ListTexts(list), (QStringList{"A", "C", "A", "Text"}));
    EXPECT_EQ(list->currentRow(), 3);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(EditWindowTest, PaperSizeFieldsSetTheCardOfTheDesignWindow) {
    EXPECT_EQ(Find<QSpinBox>(view, "cardWidthSpin")->value(), 1300);
    EXPECT_EQ(Find<QSpinBox>(view, "cardHeightSpin")->value(), 900);
    Find<QSpinBox>(view, "cardWidthSpin")->setValue(1480);
    Find<QSpinBox>(view, "cardHeightSpin")->setValue(1050);
    EXPECT_EQ(doc->CardWidth(), 1480);
    EXPECT_EQ(doc->CardHeight(), 1050);
    // The card size is not part of the design file.
    EXPECT_FALSE(doc->IsModified());
}
