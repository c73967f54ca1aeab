/*
 * Runs the ADIF export and import menu commands against a temporary logbook while a ModalDriver
 * answers each modal dialog they open, in order, with the answer factories below. The tests check
 * the object names of the dialogs in the order they came up (driver.seen), the dialog titles, the
 * exact message text, the file written and the rows stored. UrlCatcher takes the place of the
 * desktop for file URLs, so an opened error list is recorded instead of launched. InFolder makes
 * the temporary folder current, so files named without a folder land there.
 */
#include "interchange/ui/AdifMenuCommands.h"
#include "support/LogbookFixtures.h"
#include "support/ModalDriver.h"
#include "support/TempLogbook.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Receives the URLs the command asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // QDesktopServices calls the slot named here by its name, so Open must stay a slot, and the
    // class needs Q_OBJECT and the .moc include at the end of the file.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    // Unsetting the handler keeps later file URL opens from reaching an object that has been
    // destroyed.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;
public Q_SLOTS:
    void Open(const QUrl& url) { urls << url; }
};

// The answer records the title if asked, types the path into the dialog's file name field and
// accepts. If either ASSERT fails, the lambda returns without closing the dialog, and ModalDriver
// rejects it after its 10 second stuck check.
ModalDriver::Answer ChooseFile(const QString& path, QString* title = nullptr) {
    return [path, title](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        if (title)
            *title = dialog->windowTitle();
        // Typed into the name field: selectFile() leaves a focused field alone.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(path);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, which checks the file
    };
}

ModalDriver::Answer Cancel() {
    return [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); };
}

// Copies the message box text for the test to compare and then closes the box with accept.
ModalDriver::Answer ReadMessage(QString* text) {
    return [text](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        *text = box->text();
        box->accept();
    };
}

// The object names used here are the ones QslLabelsDialogTest checks on CQslLabelsDialog.
ModalDriver::Answer AnswerLabels(bool setSent) {
    return [setSent](QWidget* w) {
        w->findChild<QCheckBox*>(QStringLiteral("setQslSentCheck"))->setChecked(setSent);
        w->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    };
}

// Runs the command in a folder of its own, as the program's current folder.
struct InFolder {
    // This member is initialized before the constructor body changes folder, so it holds the
    // folder to go back to.
    QString saved = QDir::currentPath();
    explicit InFolder(const QString& path) { QDir::setCurrent(path); }
    // Because InFolder is declared after TempLogbook, it is destroyed first, so the old folder
    // comes back before the temporary one is removed.
    ~InFolder() { QDir::setCurrent(saved); }
};

} // namespace

TEST(AdifMenuCommands, ExportAskForTheFileAndSayReady) {
    TempLogbook log;
    ASSERT_TRUE(log.Add(MakeQso(QStringLiteral("PA0A"), 263, 0, QStringLiteral("20"), 0, 1, 45000.5)));
    const QString file = log.FilePath(QStringLiteral("out.adi"));
    QString title, message;
    ModalDriver driver({ChooseFile(file, &title), ReadMessage(&message)});
    // A null parent is passed, so the dialogs come up with no owner window.
    ExportAdifCommand(nullptr, log.doc, AdifSelection::All);
    EXPECT_EQ(driver.seen,
              (std::vector<QString>{QStringLiteral("saveAdifDialog"), QStringLiteral("adifMessage")}));
    EXPECT_EQ(title, QStringLiteral("Save Adif file"));
    EXPECT_EQ(message, QStringLiteral("Ready, Made Adif File..."));
    // The ADIF field takes the form name:length, so four characters of PA0A follow the tag.
    EXPECT_TRUE(TempLogbook::Read(file).contains("<CALL:4>PA0A"));
}

TEST(AdifMenuCommands, ExportSaysHowManyWentOutWithoutTheirFrequency) {
    TempLogbook log;
    // Of these three frequencies, only "14.025" reads as a number. The other two are the count of
    // 2 in the expected message.
    for (const char* freq : {"14.0x5", "14.025", "abc"}) {
        QsoRecord q = MakeQso(QStringLiteral("PA0A"), 263, 0, QStringLiteral("20"), 0, 1, 45000.5);
        q.Freq = QString::fromLatin1(freq);
        ASSERT_TRUE(log.Add(q));
    }
    QString message;
    ModalDriver driver({ChooseFile(log.FilePath(QStringLiteral("out.adi"))), ReadMessage(&message)});
    ExportAdifCommand(nullptr, log.doc, AdifSelection::All);
    // The count text follows the ready line after a newline and is built by the same function the
    // command uses.
    EXPECT_EQ(message, QStringLiteral("Ready, Made Adif File...\n") + AdifWithoutFrequencyText(2));
}

TEST(AdifMenuCommands, CancelledExportWritesNothing) {
    TempLogbook log;
    InFolder folder(log.dir.path());
    // There is one answer only, so nothing comes after the rejected file dialog.
    ModalDriver driver({Cancel()});
    ExportAdifCommand(nullptr, log.doc, AdifSelection::All);
    // Exactly one dialog was seen, so no message box followed the cancel.
    EXPECT_EQ(driver.seen.size(), 1u);
    EXPECT_TRUE(QDir(log.dir.path()).entryList({QStringLiteral("*.adi")}).isEmpty());
}

TEST(AdifMenuCommands, LabelExportMarksTheBatchSentWhenAsked) {
    // A fresh logbook each pass keeps the first pass's marking out of the second.
    for (bool setSent : {false, true}) {
        TempLogbook log;
        ASSERT_TRUE(log.Add(MakeQso(QStringLiteral("PA0L"), 263, 0, QStringLiteral("20"), 0, 0, 45000.5)));
        ASSERT_TRUE(log.Add(MakeQso(QStringLiteral("PA0D"), 263, 0, QStringLiteral("20"), 0, 3, 45000.6)));
        ModalDriver driver({ChooseFile(log.FilePath(QStringLiteral("l.adi"))), AnswerLabels(setSent)});
        ExportAdifCommand(nullptr, log.doc, AdifSelection::MarkedL);
        EXPECT_EQ(driver.seen, (std::vector<QString>{QStringLiteral("saveAdifDialog"),
                                                     QStringLiteral("qslLabelsDialog")}));
        const std::vector<QsoRecord> rows = log.Rows();
        // The first row's Qslsent changes from 0 to 2 only when the box was ticked. The second row
        // keeps 3 in both passes.
        EXPECT_EQ(rows[0].Qslsent, setSent ? 2 : 0);
        EXPECT_EQ(rows[1].Qslsent, 3);
    }
}

TEST(AdifMenuCommands, ExportThatCannotMakeTheFile) {
    TempLogbook log;
    QString message;
    ModalDriver driver(
        {ChooseFile(log.FilePath(QStringLiteral("no/such/folder/x.adi"))), ReadMessage(&message)});
    ExportAdifCommand(nullptr, log.doc, AdifSelection::All);
    EXPECT_EQ(message, QStringLiteral("Cannot make Adif file..."));
}

TEST(AdifMenuCommands, ImportShowsTheCountsAndOpensTheErrorList) {
    TempLogbook log;
    InFolder folder(log.dir.path());
    UrlCatcher catcher;
    const QString clean =
        log.Write(QStringLiteral("clean.adi"), "h\n<EOH>\n<CALL:4>PA0X<BAND:2>20<MODE:2>CW<EOR>\n");
    const QString doubtful =
        log.Write(QStringLiteral("doubt.adi"), "h\n<EOH>\n<CALL:4>PA0Y<BAND:2>20<EOR>\n");
    QString title, message;
    {
        // Each driver lives in its own block, so its timer stops before the next command runs and
        // two drivers never answer the same dialog.
        ModalDriver driver({ChooseFile(clean, &title), ReadMessage(&message)});
        ImportAdifCommand(nullptr, log.doc);
        EXPECT_EQ(driver.seen,
                  (std::vector<QString>{QStringLiteral("loadAdifDialog"), QStringLiteral("adifMessage")}));
    }
    EXPECT_EQ(title, QStringLiteral("Load Adif file"));
    // The message must match byte for byte, including the padding spaces after "added".
    EXPECT_EQ(message, QStringLiteral("\n0 qso's B4\n1 qso's added                   \n"));
    // A clean import opens no error list.
    EXPECT_TRUE(catcher.urls.isEmpty());
    {
        ModalDriver driver({ChooseFile(doubtful), ReadMessage(&message)});
        ImportAdifCommand(nullptr, log.doc);
    }
    EXPECT_EQ(message,
              QStringLiteral("\n0 qso's B4\n1 qso's added                   \n1 questionable qso's\n\n"));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.front(), QUrl::fromLocalFile(QDir(log.dir.path()).absoluteFilePath("error.txt")));
    EXPECT_EQ(log.Rows().size(), 2u);
}

TEST(AdifMenuCommands, ImportOfAFileThatIsGone) {
    TempLogbook log;
    InFolder folder(log.dir.path());
    const QString file = log.Write(QStringLiteral("x.adi"), "h\n<EOH>\n");
    QString message;
    // The file goes away between the dialog and the read.
    ModalDriver driver({[&](QWidget* w) {
                            ChooseFile(file)(w);
                            QFile::remove(file);
                        },
                        ReadMessage(&message)});
    ImportAdifCommand(nullptr, log.doc);
    EXPECT_EQ(message, QStringLiteral("Cannot open Adif file..."));
    // A failed open writes no error list.
    EXPECT_FALSE(QFile::exists(log.FilePath(QStringLiteral("error.txt"))));
}

#include "AdifMenuCommandsTest.moc"
