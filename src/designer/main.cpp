#include "designer/CPentaroMainFrame.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Settings live under the profile root "Pentaro Designer for Drelo", program "Pentaro".
    QCoreApplication::setOrganizationName(QStringLiteral("Pentaro Designer for Drelo"));
    QCoreApplication::setApplicationName(QStringLiteral("Pentaro"));
    CPentaroMainFrame frame;
    frame.show();
    frame.Start(QCoreApplication::arguments().mid(1));
    return app.exec();
}
