#include "support/TestEnvironment.h"
#include <QApplication>

#include <gtest/gtest.h>

// GUI tests run on the offscreen platform inside a QApplication.
int main(int argc, char** argv) {
    IsolateTestSettings();
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
