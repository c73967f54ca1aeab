#pragma once
#include <QString>

// The files of tests/fixtures: small files in the published formats, written for the tests.

// The path of a fixture file ("contest/sample.cbr").
QString FixturePath(const QString& relative);
// Copies every file of a fixture folder ("callbook/us") into `folder` (made when missing), so a
// test may write beside them; returns `folder`.
QString CopyFixtures(const QString& fixtureFolder, const QString& folder);

#include "common/UserFeedback.h"

#include <QTemporaryDir>

// Copies of the two fixture callbooks in a temporary folder: "us" holds the U.S. licence dump
// (EN.dat, AM.dat, HD.dat), "ca" the Canadian amateur list.
struct Callbooks {
    QTemporaryDir dir;
    QString us = CopyFixtures(QStringLiteral("callbook/us"), dir.filePath(QStringLiteral("us")));
    QString ca = CopyFixtures(QStringLiteral("callbook/ca"), dir.filePath(QStringLiteral("ca")));
    RecordingFeedback feedback;

    // The folder of the callbook of a "Callbook" setting (1 or 2).
    QString Folder(int setting) const { return setting == 2 ? us : ca; }
};
