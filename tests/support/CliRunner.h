#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs the drelo-cli built beside the tests.
struct CliResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

CliResult RunCli(const QStringList& args, const QByteArray& stdinData = {}, const QString& workDir = {});
