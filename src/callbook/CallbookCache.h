#pragma once
#include "callbook/CallbookRecord.h"
#include "callbook/CallbookSource.h"
#include "logdb/DaoDatabase.h"

#include <QByteArrayView>
#include <QString>
#include <array>
#include <memory>

class ProgressReporter;
class SqliteStatement;

// The index of one callbook source: an SQLite file made once from the source files and kept
// beside them ("drelo-callbook-us.db", "drelo-callbook-ca.db"), or in the user's cache folder
// when the callbook folder cannot be written. It records the size and time of every source file
// it was made from and is made again when a file changed. A lookup is one index search.
class CallbookCache {
public:
    // The columns of one row of the index after the callsign and its rank, in this order.
    enum Column {
        kFirst,
        kMiddle,
        kLast,
        kSuffix,
        kEntity,
        kStreet,
        kPoBox,
        kCity,
        kState,
        kZip,
        kCountry,
        kClass,
        kIssued,
        kExpires,
        kPreviousCall,
        kPreviousClass,
        kVanity,
        kEmail,
        kFax,
        kComment,
        kColumnCount
    };
    using Row = std::array<QByteArrayView, kColumnCount>;

    CallbookCache() = default;
    ~CallbookCache();
    CallbookCache(const CallbookCache&) = delete;
    CallbookCache& operator=(const CallbookCache&) = delete;

    // Where the index of a source in a folder is kept.
    static QString CachePath(CallbookSource source, const QString& folder);
    // True when that index exists and was made from the source files as they are now.
    static bool IsFresh(CallbookSource source, const QString& folder);
    // Makes the index anew from the files (the source must have been checked). The new index
    // replaces the old one only once it is complete. `records` receives the rows indexed.
    static CallbookStatus Build(CallbookSource source, const QString& folder, ProgressReporter* progress,
                                qint64* records = nullptr);

    // Opens the index, making it first when it is missing or older than the files.
    CallbookStatus Open(CallbookSource source, const QString& folder, ProgressReporter* progress);
    bool IsOpen() const { return m_db.IsOpen(); }
    void Close();
    // The best record of a callsign (in capitals): an active licence before an expired one, the
    // latest grant first.
    CallbookStatus Find(const QString& call, CallbookRecord* record);

private:
    static bool IsFreshAt(const QString& path, CallbookSource source, const QString& folder);

    DaoDatabase m_db;
    std::unique_ptr<SqliteStatement> m_find;
    QString m_path;
};

// Writes a new index file row by row; used by the source readers.
class CallbookIndexWriter {
public:
    explicit CallbookIndexWriter(const QString& finalPath);
    ~CallbookIndexWriter();
    CallbookIndexWriter(const CallbookIndexWriter&) = delete;
    CallbookIndexWriter& operator=(const CallbookIndexWriter&) = delete;

    // Creates the file under a temporary name; false with Status() set.
    bool Begin();
    DaoDatabase& Database() { return m_db; }
    bool Add(QByteArrayView call, qint64 rank, const CallbookCache::Row& row);
    qint64 Rows() const { return m_rows; }
    // Builds the search index, notes what the source files were (`signature`, taken before they
    // were read), and puts the file in place.
    bool Finish(const QByteArray& signature);
    CallbookStatus Status() const { return m_status; }

private:
    bool Fail();

    QString m_finalPath;
    QString m_tempPath;
    DaoDatabase m_db;
    std::unique_ptr<SqliteStatement> m_insert;
    qint64 m_rows = 0;
    CallbookStatus m_status = CallbookStatus::Found;
};
