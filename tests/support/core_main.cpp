#include "support/TestEnvironment.h"
#include <QCoreApplication>

#include <gtest/gtest.h>

// Core tests run inside a QCoreApplication so that settings, timers and signals behave as in the programs.
int main(int argc, char** argv) {
    IsolateTestSettings();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
