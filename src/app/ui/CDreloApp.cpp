#include "app/ui/CDreloApp.h"

#include "app/ui/DreloTemplates.h"

#include "app/MostRecentLogbook.h"
#include "app/SingleInstance.h"
#include "app/ui/CMainFrame.h"
#include "common/AppDirectory.h"

#include <QApplication>
#include <QDir>
#include <QSettings>

CDreloApp::CDreloApp(QStringList arguments, QString instanceName, QObject* parent)
    : QObject(parent), m_arguments(std::move(arguments)), m_instanceName(std::move(instanceName)) {
    // The program's folder is the folder it was started in.
    SetAppDirectory(QDir::currentPath());
}

CDreloApp::~CDreloApp() = default;

WindowKindRegistry CDreloApp::CreateTemplates() {
    // Each window kind registers its view at its fixed position (see WindowKinds.h); a kind
    // without a view gets no command.
    return DreloTemplates();
}

std::unique_ptr<CMainFrame> CDreloApp::CreateMainFrame(WindowKindRegistry templates) {
    return std::make_unique<CMainFrame>(std::move(templates));
}

bool CDreloApp::InitInstance() {
    // 1. One copy only: a later start brings the running one forward and ends.
    if (!m_instanceName.isEmpty()) {
        m_instance = std::make_unique<SingleInstance>(m_instanceName);
        if (!m_instance->TryLock()) {
            m_instance->NotifyRunningCopy();
            return false;
        }
    }
    // 2, 3. Sockets are part of the platform here; the profile root and application name.
    m_socketsAvailable = true;
    QCoreApplication::setOrganizationName(QStringLiteral("Drelo Logbook for the Radio amateur"));
    // No display name: the desktop would add it to every title, the main one included, which
    // names the program already.
    QCoreApplication::setApplicationName(QStringLiteral("Drelo"));

    // 4. The command line.
    m_command = StartupCommand::Parse(m_arguments);
    const bool backup = m_command.kind == StartupCommand::kBackup;

    // 5-7. The window kinds and the main frame, which loads the settings and recent files.
    m_frame = CreateMainFrame(CreateTemplates());
    if (!m_frame)
        return false;
    m_frame->SetSocketsAvailable(m_socketsAvailable);

    // 8, 9. Dropped logbooks open; maximised, or minimised and inactive for the backup run.
    m_frame->setAcceptDrops(true);
    if (backup) {
        m_frame->setAttribute(Qt::WA_ShowWithoutActivating);
        m_frame->showMinimized();
    } else {
        m_frame->showMaximized();
    }

    // 10. The QSL-manager window at start.
    if (m_frame->Settings().filter.opstarten && !backup)
        m_frame->ShowToolWindow(kKindQslMgr, AppDirectory() + QStringLiteral("QslMgr.mdb"));

    // 11. The last logbook, the unattended backup, or the logbook named on the command line.
    if (m_command.kind == StartupCommand::kNone) {
        QSettings settings;
        const QString last = MostRecentLogbook::Read(settings);
        if (!last.isEmpty())
            m_frame->OpenDocumentFile(last);
    } else if (backup) {
        m_frame->BackupDatabases(true);
        return false;
    } else {
        m_frame->OpenDocumentFile(m_command.path);
    }

    // 12. From now on a later start finds this copy.
    if (m_instance) {
        connect(m_instance.get(), &SingleInstance::ActivationRequested, this, &CDreloApp::BringForward);
        m_instance->Listen();
    }
    return true;
}

void CDreloApp::BringForward() {
    if (!m_frame)
        return;
    if (m_frame->isMinimized()) {
        // Back to the state it had before it was minimised.
        if (m_frame->windowState() & Qt::WindowMaximized)
            m_frame->showMaximized();
        else
            m_frame->showNormal();
    }
    m_frame->show();
    m_frame->raise();
    m_frame->activateWindow();
    // Then its open dialog, if any.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}
