#include "PentaroFixture.h"
#include "designer/CPentaroAboutDlg.h"
#include "designer/CardDrawing.h"
#include "designer/ExampleCard.h"
#include "qsldesign/QslPlaceholders.h"

#include <QAction>
#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>

namespace {

QslDesignObject LineObject(int x1, int y1, int x2, int y2) {
    QslDesignObject line;
    line.SetKind(QslDesignObject::kKindLine);
    line.SetX(x1);
    line.SetY(y1);
    line.SetX2(x2);
    line.SetY2(y2);
    line.SetColor(QColor(255, 0, 0));
    return line;
}

// Columns and rows that hold a pixel of the colour.
QRect ColourBox(const QImage& image, QRgb colour) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST_F(PentaroTest, AStartWithoutAFileOpensAnUntitledDesignInItsEditWindow) {
    frame->Start({});
    ASSERT_EQ(frame->Documents().size(), 1);
    CPentaroDoc* doc = frame->Documents().first();
    EXPECT_EQ(doc->Title(), QStringLiteral("Pentaro1"));
    EXPECT_EQ(doc->ObjectCount(), 0);
    EXPECT_NE(frame->EditWindow(doc), nullptr);
    EXPECT_EQ(frame->DesignWindow(doc), nullptr);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Pentaro"));
}

TEST_F(PentaroTest, AStartWithAFileOpensItOrSaysWhyNot) {
    const QString path = FilePath(QStringLiteral("card.qsl"));
    WriteFile(path, RandomRecords(2, 5));
    frame->Start({path});
    ASSERT_EQ(frame->Documents().size(), 1);
    EXPECT_EQ(frame->Documents().first()->ObjectCount(), 2);
    EXPECT_EQ(frame->Documents().first()->Title(), QStringLiteral("card.qsl"));

    CPentaroMainFrame second;
    ModalAnswers answers({Click(QMessageBox::Ok)});
    second.Start({FilePath(QStringLiteral("missing.qsl"))});
    ASSERT_EQ(answers.seen.size(), 1);
    EXPECT_TRUE(answers.seen.first().startsWith(QStringLiteral("Could not open the design")))
        << answers.seen.first().toStdString();
    ASSERT_EQ(second.Documents().size(), 1);
    EXPECT_TRUE(second.Documents().first()->Path().isEmpty());
}

TEST_F(PentaroTest, OpenAndSaveGiveTheFileBackByteForByte) {
    const QString path = FilePath(QStringLiteral("any.qsl"));
    const QByteArray records = RandomRecords(3, 42);
    WriteFile(path, records + QByteArray("tail"));
    CPentaroDoc* doc = frame->OpenDesign(path);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->ObjectCount(), 3);
    doc->SetModified(true);
    ASSERT_TRUE(frame->OnFileSave());
    EXPECT_EQ(ReadFile(path), records); // the partial record is gone, nothing else changed
    EXPECT_FALSE(doc->IsModified());

    // Save As writes the same bytes under the new name, which the design takes.
    const QString copy = FilePath(QStringLiteral("copy.qsl"));
    ModalAnswers answers({ChooseFile(copy)});
    ASSERT_TRUE(frame->OnFileSaveAs());
    EXPECT_EQ(ReadFile(copy), records);
    EXPECT_EQ(doc->Path(), QFileInfo(copy).absoluteFilePath());

    // An empty design saves as a file of length 0.
    doc->RemoveAll();
    ASSERT_TRUE(frame->OnFileSave());
    EXPECT_EQ(QFileInfo(copy).size(), 0);
}

TEST_F(PentaroTest, OpeningAnOpenDesignActivatesItInsteadOfOpeningItTwice) {
    const QString path = FilePath(QStringLiteral("once.qsl"));
    WriteFile(path, RandomRecords(1, 1));
    CPentaroDoc* first = frame->OpenDesign(path);
    EXPECT_EQ(frame->OpenDesign(path), first);
    EXPECT_EQ(frame->Documents().size(), 1);
    EXPECT_EQ(frame->MdiArea()->subWindowList().size(), 1);
}

TEST_F(PentaroTest, NewCreatesAnEmptyDesignFileAfterAsking) {
    const QString fresh = FilePath(QStringLiteral("fresh.qsl"));
    {
        ModalAnswers answers({ChooseFile(fresh), Click(QMessageBox::Yes)});
        frame->OnFileNew();
        ASSERT_EQ(answers.seen.size(), 2);
        EXPECT_EQ(answers.seen[0], QStringLiteral("designFileDialog"));
        EXPECT_TRUE(answers.seen[1].contains(QStringLiteral("does not exist")))
            << answers.seen[1].toStdString();
    }
    ASSERT_TRUE(QFileInfo::exists(fresh));
    EXPECT_EQ(QFileInfo(fresh).size(), 0);
    ASSERT_EQ(frame->Documents().size(), 1);
    EXPECT_EQ(frame->ActiveDocument()->Path(), QFileInfo(fresh).absoluteFilePath());

    // Choosing an existing design asks before it is emptied; No keeps it.
    const QString existing = FilePath(QStringLiteral("existing.qsl"));
    const QByteArray kept = RandomRecords(2, 9);
    WriteFile(existing, kept);
    {
        ModalAnswers answers({ChooseFile(existing), Click(QMessageBox::No)});
        frame->OnFileNew();
        ASSERT_EQ(answers.seen.size(), 2);
        EXPECT_TRUE(answers.seen[1].contains(QStringLiteral("already exists")))
            << answers.seen[1].toStdString();
    }
    EXPECT_EQ(ReadFile(existing), kept);
    EXPECT_EQ(frame->Documents().size(), 1);
    {
        ModalAnswers answers({ChooseFile(existing), Click(QMessageBox::Yes)});
        frame->OnFileNew();
    }
    EXPECT_EQ(QFileInfo(existing).size(), 0);
    EXPECT_EQ(frame->Documents().size(), 2);

    // A folder that cannot hold the file gives a message and no design.
    {
        ModalAnswers answers({Click(QMessageBox::Ok)});
        EXPECT_EQ(frame->CreateEmptyDesign(FilePath(QStringLiteral("no/such/dir/x.qsl"))), nullptr);
        ASSERT_EQ(answers.seen.size(), 1);
        EXPECT_TRUE(answers.seen[0].startsWith(QStringLiteral("Could not create the design file")));
    }
    EXPECT_EQ(frame->Documents().size(), 2);
}

TEST_F(PentaroTest, ClosingAModifiedDesignOffersToSaveIt) {
    const QString path = FilePath(QStringLiteral("edit.qsl"));
    WriteFile(path, RandomRecords(2, 3));
    CPentaroDoc* doc = frame->OpenDesign(path);
    ASSERT_NE(doc, nullptr);
    frame->OnDesignScreen();
    doc->AddObject();

    // Closing one of its two windows asks nothing.
    frame->MdiArea()->subWindowList().last()->close();
    EXPECT_EQ(frame->Documents().size(), 1);
    {
        ModalAnswers answers({Click(QMessageBox::Cancel)});
        frame->OnFileClose();
        EXPECT_EQ(answers.seen, QStringList{QStringLiteral("Save changes to edit.qsl?")});
    }
    EXPECT_EQ(frame->Documents().size(), 1);
    {
        ModalAnswers answers({Click(QMessageBox::Yes)});
        frame->OnFileClose();
    }
    EXPECT_TRUE(frame->Documents().isEmpty());
    EXPECT_EQ(ReadFile(path).size(), 3 * 188);
}

TEST_F(PentaroTest, RecentFilesAreKeptInTheProfile) {
    QStringList paths;
    for (int i = 0; i < 5; ++i) {
        paths << FilePath(QStringLiteral("r%1.qsl").arg(i));
        WriteFile(paths.last(), {});
        ASSERT_NE(frame->OpenDesign(paths.last()), nullptr);
    }
    QSettings settings;
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File1")).toString(), paths[4]);
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File4")).toString(), paths[1]);
    EXPECT_FALSE(settings.contains(QStringLiteral("Recent File List/File5")));
    auto* first = frame->findChild<QAction*>(QStringLiteral("actionRecent1"));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->text().endsWith(paths[4]));

    // The next start offers the same list; a recent design that has gone leaves the list after
    // the message.
    QFile::remove(paths[3]);
    CPentaroMainFrame next;
    EXPECT_EQ(next.RecentFiles().Files(), frame->RecentFiles().Files());
    ModalAnswers answers({Click(QMessageBox::Ok)});
    next.findChild<QAction*>(QStringLiteral("actionRecent2"))->trigger();
    EXPECT_EQ(answers.seen.size(), 1);
    EXPECT_FALSE(next.RecentFiles().Files().contains(paths[3]));
    EXPECT_TRUE(next.Documents().isEmpty());
    QSettings after;
    EXPECT_EQ(after.value(QStringLiteral("Recent File List/File2")).toString(), paths[2]);
}

TEST_F(PentaroTest, RemoveAllTextEmptiesTheDesignAfterAsking) {
    frame->Start({});
    CPentaroDoc* doc = frame->ActiveDocument();
    doc->AddObject();
    doc->AddObject();
    {
        ModalAnswers answers({Click(QMessageBox::No)});
        frame->OnRemoveAllText();
        EXPECT_EQ(answers.seen, QStringList{QStringLiteral("Are you sure ?")});
    }
    EXPECT_EQ(doc->ObjectCount(), 2);
    {
        ModalAnswers answers({Click(QMessageBox::Yes)});
        frame->OnRemoveAllText();
    }
    EXPECT_EQ(doc->ObjectCount(), 0);
    EXPECT_EQ(EditView()->findChild<QListWidget*>(QStringLiteral("objectList"))->count(), 0);
}

TEST_F(PentaroTest, ExampleReplacesTheDesignWithAKnownGoodCard) {
    frame->Start({});
    CPentaroDoc* doc = frame->ActiveDocument();
    doc->AddObject();
    frame->OnExample();
    EXPECT_EQ(doc->CardWidth(), 635);
    EXPECT_EQ(doc->CardHeight(), 465);
    EXPECT_EQ(Find<QSpinBox>(EditView(), "cardWidthSpin")->value(), 635);
    auto* list = Find<QListWidget>(EditView(), "objectList");
    ASSERT_EQ(list->count(), doc->ObjectCount());
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("To Radio:"));

    // Every quoted name on the card is a placeholder the logbook fills in, and the four QSO rows
    // use the first four slots.
    const QStringList known = QslPlaceholders::All();
    const QRegularExpression quoted(QStringLiteral("'[a-z0-9]+'"));
    QStringList used;
    for (const QslDesignObject& o : doc->Objects())
        for (const auto& match : quoted.globalMatch(o.Text()))
            used << match.captured();
    for (const QString& name : used)
        EXPECT_TRUE(known.contains(name)) << name.toStdString();
    for (const char* name : {"'call'", "'viaqslmgr'", "'owncall'", "'qsl'", "'date4'", "'rstsent4'"})
        EXPECT_TRUE(used.contains(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(used.contains(QStringLiteral("'date5'")));
    // It fits on its card.
    for (const QslDesignObject& o : doc->Objects()) {
        EXPECT_LT(o.X(), ExampleCard::kWidth);
        EXPECT_LT(o.Y(), ExampleCard::kHeight);
    }
}

TEST_F(PentaroTest, DesignScreenAndEditScreenShowTheExistingWindows) {
    frame->Start({});
    CPentaroDoc* doc = frame->ActiveDocument();
    frame->OnDesignScreen();
    CPentaroVoorBeeld* design = frame->DesignWindow(doc);
    ASSERT_NE(design, nullptr);
    auto* designFrame = qobject_cast<QMdiSubWindow*>(design->parentWidget());
    ASSERT_NE(designFrame, nullptr);
    designFrame->showMinimized();
    frame->OnEditScreen();
    frame->OnDesignScreen();
    EXPECT_EQ(frame->DesignWindow(doc), design);
    EXPECT_FALSE(designFrame->isMinimized());
    EXPECT_EQ(frame->MdiArea()->subWindowList().size(), 2);
}

TEST_F(PentaroTest, ZoomDrawsTheCardLargerWithTheSameMillimetres) {
    frame->Start({});
    CPentaroDoc* doc = frame->ActiveDocument();
    doc->AddObject(LineObject(100, 100, 600, 100));
    frame->OnDesignScreen();
    CPentaroVoorBeeld* design = frame->DesignWindow(doc);
    ASSERT_NE(design, nullptr);
    auto* zoom200 = frame->findChild<QAction*>(QStringLiteral("actionZoom200"));
    auto* zoom100 = frame->findChild<QAction*>(QStringLiteral("actionZoom100"));
    EXPECT_TRUE(zoom100->isChecked());

    const QImage one = design->Canvas()->grab().toImage();
    zoom200->trigger();
    EXPECT_EQ(design->Zoom(), 2);
    EXPECT_TRUE(zoom200->isChecked());
    EXPECT_FALSE(zoom100->isChecked());
    const QImage two = design->Canvas()->grab().toImage();

    const QRect lineOne = ColourBox(one.convertToFormat(QImage::Format_RGB32), qRgb(255, 0, 0));
    const QRect lineTwo = ColourBox(two.convertToFormat(QImage::Format_RGB32), qRgb(255, 0, 0));
    ASSERT_FALSE(lineOne.isEmpty());
    // 50 mm at the screen's resolution, then twice that; both start 10 pixels in.
    const double mm = design->Canvas()->logicalDpiX() / 25.4;
    EXPECT_NEAR(lineOne.width(), 50 * mm, 2);
    EXPECT_NEAR(lineTwo.width(), 100 * mm, 3);
    EXPECT_NEAR(lineTwo.left() - 10, 2 * (lineOne.left() - 10), 2);
    EXPECT_GT(design->Canvas()->width(), one.width() * 3 / 2);
    EXPECT_EQ(CardDrawing::MillimetreLabel(doc->CardWidth()), QStringLiteral("130 mm"));
    EXPECT_EQ(CardDrawing::MillimetreLabel(635), QStringLiteral("63 mm"));
}

TEST_F(PentaroTest, TheDesignWindowFollowsEveryChangeOfTheDesign) {
    frame->Start({});
    CPentaroDoc* doc = frame->ActiveDocument();
    frame->OnDesignScreen();
    QWidget* canvas = frame->DesignWindow(doc)->Canvas();
    const QImage empty = canvas->grab().toImage();
    doc->AddObject(LineObject(100, 100, 600, 100));
    EXPECT_FALSE(
        ColourBox(canvas->grab().toImage().convertToFormat(QImage::Format_RGB32), qRgb(255, 0, 0)).isEmpty());
    const QSize before = canvas->size();
    doc->SetCardSize(2000, 1500);
    EXPECT_GT(canvas->width(), before.width());
    EXPECT_GT(canvas->height(), before.height());
    EXPECT_NE(canvas->grab().toImage(), empty);
}

TEST_F(PentaroTest, AboutNamesTheProgramAndEveryPlaceholder) {
    CPentaroAboutDlg about;
    EXPECT_EQ(Find<QLabel>(&about, "programName")->text(), QStringLiteral("Pentaro Version 1.2"));
    auto* list = Find<QListWidget>(&about, "placeholderList");
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    EXPECT_EQ(shown.size(), 15 + 7 * 6);
    for (const char* name : {"'owncall'", "'callsort'", "'viaqslmgr'", "'country'", "'date1'", "'time6'",
                             "'mode3'", "'freq2'", "'rstrcvd5'", "'rstsent6'", "'band1'"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(name))) << name;
}
