#include "support/TestEnvironment.h"
#include <QGuiApplication>

#include <gtest/gtest.h>

// Tests that draw (fonts, PDF pages) but open no window run inside a QGuiApplication on the
// offscreen platform.
int main(int argc, char** argv) {
    IsolateTestSettings();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
