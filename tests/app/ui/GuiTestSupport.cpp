#include "GuiTestSupport.h"

#include "callsign/PrefixList.h"
#include "common/AppDirectory.h"
#include "logdb/LogbookSchema.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTimer>

void GuiTest::SetUp() {
    QCoreApplication::setOrganizationName(QStringLiteral("Drelo Logbook for the Radio amateur"));
    QCoreApplication::setApplicationName(QStringLiteral("Drelo"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_profile.path());
    // The program's folder is the folder it starts in.
    m_oldCurrent = QDir::currentPath();
    QDir::setCurrent(m_appDir.path());
    SetAppDirectory(m_appDir.path());
    ResetPrefixLists();
}

void GuiTest::TearDown() {
    QDir::setCurrent(m_oldCurrent);
    ResetPrefixLists();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::tempPath());
}

void SaveShot(QWidget* widget, const QString& name) {
    const QString dir = qEnvironmentVariable("DRELO_SHOT_DIR");
    if (!dir.isEmpty())
        widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

bool RecordingFrame::OpenLogbook(const QString& path) {
    opened << path;
    return openSucceeds;
}

bool RecordingFrame::CreateLogbookFile(const QString& path) {
    created << path;
    return BuildLogbookFile(path, nullptr);
}

WindowKindRegistry TestTemplates() {
    WindowKindRegistry templates = DreloTemplates();
    for (int kind = 0; kind < kWindowKindCount; ++kind) {
        CDocTemplate& t = templates[kind];
        t = CDocTemplate{};
        t.info = WindowKindAt(kind);
        t.createView = [](QObject* document, MainFrameHost&) { return new TestView(document); };
        t.initialUpdate = [](QWidget* view, MainFrameHost&) {
            qobject_cast<TestView*>(view)->OnInitialUpdate();
        };
        t.buttons[MainFrameHost::kAddQso] = BindView(&TestView::OnAddQso);
        t.buttons[MainFrameHost::kLookupQso] = BindView(&TestView::OnLookupQso);
    }
    return templates;
}
