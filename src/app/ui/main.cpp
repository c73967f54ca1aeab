#include "app/SingleInstance.h"
#include "app/ui/CDreloApp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CDreloApp drelo(QCoreApplication::arguments().mid(1), SingleInstance::ProgramName());
    if (!drelo.InitInstance())
        return 0;
    return app.exec();
}
