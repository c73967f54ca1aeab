// The File menu's contest-log imports, SQL script and label file on a real main frame.
#include "GuiTestSupport.h"
#include "app/ui/DreloTemplates.h"
#include "common/UserFeedback.h"
#include "support/FixtureFiles.h"
#include "support/LogbookFixtures.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

namespace {

class FormatCommandsTest : public GuiTest {
protected:
    void Open(const std::vector<QsoRecord>& rows) {
        const QString path = AppDir() + QStringLiteral("pa.dat");
        BuildOldLogbook(path, 10, rows);
        frame = std::make_unique<CMainFrame>(DreloTemplates());
        auto recording = std::make_unique<RecordingFeedback>(true);
        feedback = recording.get();
        frame->SetFeedback(std::move(recording));
        frame->show();
        ASSERT_TRUE(frame->OpenDocumentFile(path));
    }
    void Run(const char* action) {
        QAction* a = frame->findChild<QAction*>(QLatin1String(action));
        ASSERT_NE(a, nullptr) << action;
        ASSERT_TRUE(a->isEnabled()) << action;
        a->trigger();
    }
    QByteArray Read(const char* name) {
        QFile file(AppDir() + QLatin1String(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<CMainFrame> frame;
    RecordingFeedback* feedback = nullptr;
};

} // namespace

TEST_F(FormatCommandsTest, SqlScriptAsksBeforeReplacingExportTxt) {
    Open({MakeQso("DL1ABC", 115, 0, "20", 1)});
    Run("actionExportSql");
    EXPECT_TRUE(feedback->questions.isEmpty());
    EXPECT_EQ(feedback->messages, QStringList{QStringLiteral("Ready, Made export.txt file...")});
    EXPECT_EQ(Read("Export.txt").count("INSERT INTO [table]"), 1);

    // Cancel on the question leaves the old file as it is.
    QFile::remove(AppDir() + QStringLiteral("Export.txt"));
    QFile old(AppDir() + QStringLiteral("Export.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    feedback->SetAnswer(false);
    Run("actionExportSql");
    EXPECT_EQ(feedback->questions,
              QStringList{QStringLiteral("File Export.txt already exist,\ndelete and make a new file ?  ")});
    EXPECT_EQ(Read("Export.txt"), "old");
    feedback->SetAnswer(true);
    Run("actionExportSql");
    EXPECT_TRUE(Read("Export.txt").startsWith("SET DEFINE OFF;"));
}

TEST_F(FormatCommandsTest, LabelFileThenQsllabelsMayMarkThemSent) {
    {
        QSettings settings;
        settings.setValue("Settings/Callname", "PA0OWN");
        settings.setValue("Settings/Labels", 1);
    }
    Open({MakeQso("DL1ABC", 115, 0, "20", 1, 0), MakeQso("DL1ABC", 115, 0, "40", 0, 0),
          MakeQso("K1ABC", 331, 0, "20", 0, 3)});
    QString text;
    OnNextModal([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Qsllabels");
        text = w->findChild<QLabel*>(QStringLiteral("qslLabelsText"))->text();
        w->findChild<QCheckBox*>(QStringLiteral("setQslSentCheck"))->setChecked(true);
        w->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    Run("actionExportLabelsL");
    EXPECT_EQ(text,
              "File \"QslLabel.txt\" made. This file can be\nused in a wordprocessor to merge qsllabels.\n"
              "See for examples in the directory where you\ninstalled Drelo.");
    const QList<QByteArray> lines = Read("Qsllabel.txt").split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("CALLSORT,CALLSIGN,QSLMGR,VIA,DATE,TIME,SENT,BAND,FREQ,MODE,DATE2,"));
    EXPECT_TRUE(lines[1].startsWith("DL1ABC,DL1ABC,,,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(",*** Thanks for Qsl PA0OWN ***\r"));

    // The D batch is untouched; asking again about the file answers it.
    OnNextModal([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("okButton"))->click(); });
    Run("actionExportLabelsD");
    EXPECT_EQ(feedback->questions.size(), 1);
    EXPECT_TRUE(Read("Qsllabel.txt").contains("K1ABC,K1ABC,,,"));
}

TEST_F(FormatCommandsTest, CabrilloImportThroughItsDialogs) {
    Open({});
    const QString file = FixturePath(QStringLiteral("contest/sample.cbr"));
    OnNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->defaultSuffix(), "cbr");
        EXPECT_TRUE(dialog->nameFilters().contains(QStringLiteral("Cabrillo Files (*.cbr)")));
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
        static_cast<QDialog*>(dialog)->accept();
        OnNextModal([](QWidget* import) {
            EXPECT_EQ(import->windowTitle(), "Import");
            import->findChild<QPushButton*>(QStringLiteral("ImportButton"))->click();
            import->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
        });
    });
    Run("actionImportCabrillo");
    Run("actionExportSql");
    EXPECT_EQ(Read("Export.txt").count("INSERT INTO [table]"), 6);
}
