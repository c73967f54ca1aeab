#include "support/TestEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

void IsolateTestSettings() {
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/drelo-test-config-XXXXXX"));
    const QByteArray path = dir.path().toLocal8Bit();
    setenv("XDG_CONFIG_HOME", path.constData(), 1);
    setenv("XDG_DATA_HOME", path.constData(), 1);
}
