/*
 * Checks the on-disk callbook index that CallbookCache keeps beside each callbook folder and that
 * CallbookLookup builds or reuses on demand. The tests change the source files between lookups:
 * they append to EN.dat, remove AM.dat, or overwrite the source list or the index itself. Each
 * time they check IsFresh and whether the next lookup rebuilds the index. Build is also called
 * directly, so the tests can read the record count it reports and its FormatMismatch result. They
 * also check that no temporary "*.new-*" file is left behind.
 */
#include "callbook/CallbookCache.h"
#include "callbook/CallbookLookup.h"
#include "support/FixtureFiles.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Opens in append mode, so the existing fixture lines stay and only the given bytes are added at
// the end of the file.
void Append(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(bytes);
}

// Each call builds a new CallbookLookup, so every lookup opens the index from disk and goes
// through the freshness check again. The lookup is silent, and a miss returns "(not found)" so a
// failed expectation shows plainly in the output.
QString NameOf(const QString& folder, int setting, const QString& call) {
    RecordingFeedback feedback;
    CallbookLookup lookup(setting, folder, &feedback);
    CallbookFill fill;
    return lookup.Lookup(call, &fill, false) ? fill.name : QStringLiteral("(not found)");
}

} // namespace

TEST(CallbookCache, MadeOnceBesideTheFilesAndAgainWhenTheyChange) {
    Callbooks books;
    const QString cache = CallbookCache::CachePath(CallbookSource::UsLicences, books.us);
    // The index's directory equals the callbook folder itself, so the cache lives among the dump
    // files and not in a shared location.
    EXPECT_EQ(QFileInfo(cache).absolutePath(), QFileInfo(books.us).absoluteFilePath());
    EXPECT_FALSE(CallbookCache::IsFresh(CallbookSource::UsLicences, books.us));
    EXPECT_EQ(NameOf(books.us, 2, QStringLiteral("K1ABC")), "JOHN Q PUBLIC JR");
    ASSERT_TRUE(QFileInfo::exists(cache));
    EXPECT_TRUE(CallbookCache::IsFresh(CallbookSource::UsLicences, books.us));

    // A second lookup reads the same index.
    const QDateTime made = QFileInfo(cache).lastModified();
    // The pause gives any rewrite of the index a chance to carry a later modification time than
    // made, so an unwanted rebuild would fail the check below.
    QThread::msleep(20);
    EXPECT_EQ(NameOf(books.us, 2, QStringLiteral("W5TXS")), "ANNA ROSE");
    EXPECT_EQ(QFileInfo(cache).lastModified(), made);

    // A newer dump is indexed again before the next lookup.
    Append(QDir(books.us).filePath(QStringLiteral("EN.dat")),
           "EN|2001|||K7NEW|L|L2001|NEW, NORA|NORA||NEW|||||1 A ST|BOISE|ID|83702|\r\n");
    // Changing EN.dat alone is enough to make the stored index stale.
    EXPECT_FALSE(CallbookCache::IsFresh(CallbookSource::UsLicences, books.us));
    EXPECT_EQ(NameOf(books.us, 2, QStringLiteral("K7NEW")), "NORA NEW");
    EXPECT_TRUE(CallbookCache::IsFresh(CallbookSource::UsLicences, books.us));

    // A second file of the source counts as well: an AM.dat that appears later.
    QFile::remove(QDir(books.us).filePath(QStringLiteral("AM.dat")));
    // After AM.dat is removed, the index no longer matches its sources. LookupRecord rebuilds it
    // from EN and HD data only. The class goes blank because it comes from AM lines, while the
    // issue date from HD lines survives.
    EXPECT_FALSE(CallbookCache::IsFresh(CallbookSource::UsLicences, books.us));
    RecordingFeedback feedback;
    CallbookLookup lookup(2, books.us, &feedback);
    CallbookRecord record;
    ASSERT_TRUE(lookup.LookupRecord(QStringLiteral("K1ABC"), &record));
    EXPECT_TRUE(record.licenceClass.isEmpty());
    EXPECT_EQ(record.issueDate, "05/01/2015");
}

TEST(CallbookCache, BuildCountsTheRecordsAndLeavesNoTemporaryFile) {
    Callbooks books;
    qint64 records = 0;
    ASSERT_EQ(CallbookCache::Build(CallbookSource::UsLicences, books.us, nullptr, &records),
              CallbookStatus::Found);
    EXPECT_EQ(records, 8); // the usable EN lines of the fixture
    ASSERT_EQ(CallbookCache::Build(CallbookSource::Canadian, books.ca, nullptr, &records),
              CallbookStatus::Found);
    EXPECT_EQ(records, 6); // "VE9;" is a station without data
    for (const QString& folder : {books.us, books.ca}) {
        // Any leftover "*.new-*" file in either folder would mean a build did not finish by
        // renaming or removing its work file.
        const QStringList left = QDir(folder).entryList({QStringLiteral("*.new-*")}, QDir::Files);
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
    }
}

TEST(CallbookCache, AFileOfAnotherKindKeepsTheOldIndex) {
    Callbooks books;
    ASSERT_EQ(CallbookCache::Build(CallbookSource::Canadian, books.ca, nullptr), CallbookStatus::Found);
    const QString list = QDir(books.ca).filePath(QStringLiteral("amateur_delim.txt"));
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Control bytes followed by a bare pipe line match neither the Canadian header nor its rows,
    // which drives Build to FormatMismatch.
    file.write(QByteArray(5000, '\x01') + "\n|||\n");
    file.close();
    EXPECT_EQ(CallbookCache::Build(CallbookSource::Canadian, books.ca, nullptr),
              CallbookStatus::FormatMismatch);
    // The old index is still there (and not taken for the new file), no half-made one beside it.
    EXPECT_TRUE(QFileInfo::exists(CallbookCache::CachePath(CallbookSource::Canadian, books.ca)));
    // IsFresh is false because the kept index was made from the earlier list, not from the file
    // that now sits in the folder.
    EXPECT_FALSE(CallbookCache::IsFresh(CallbookSource::Canadian, books.ca));
    EXPECT_TRUE(QDir(books.ca).entryList({QStringLiteral("*.new-*")}, QDir::Files).isEmpty());
}

TEST(CallbookCache, ADamagedIndexIsMadeAgain) {
    Callbooks books;
    ASSERT_EQ(NameOf(books.ca, 1, QStringLiteral("VE3ABC")), "Jean Tremblay");
    const QString cache = CallbookCache::CachePath(CallbookSource::Canadian, books.ca);
    QFile file(cache);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Filling the index with 4096 unreadable bytes must not stop the next lookup; the lookup
    // rebuilds the index and then finds the call again.
    file.write(QByteArray(4096, 'x'));
    file.close();
    EXPECT_EQ(NameOf(books.ca, 1, QStringLiteral("VE3ABC")), "Jean Tremblay");
    EXPECT_TRUE(CallbookCache::IsFresh(CallbookSource::Canadian, books.ca));
}
