#include "app/ui/CMainFrame.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Drelo Logbook for the Radio amateur"));
    QCoreApplication::setApplicationName(QStringLiteral("Drelo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Drelo"));
    CMainFrame frame;
    frame.resize(1280, 800);
    frame.showMaximized();
    return app.exec();
}
