#include "support/LogbookFixtures.h"

#include "stats/CDreloDoc.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct Db {
    sqlite3* db = nullptr;
    explicit Db(const QString& path, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
        sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    }
    ~Db() { sqlite3_close(db); }
    void Exec(const QByteArray& sql) {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "");
    }
};

QByteArray Quote(const QString& text) {
    QString t = text;
    t.replace('\'', "''");
    return "'" + t.toUtf8() + "'";
}

} // namespace

QsoRecord MakeQso(const QString& call, int entity, int mode, const QString& band, int qslRcvd, int qslSent,
                  double date) {
    QsoRecord q;
    q.Call = call;
    q.Comboland = qint16(entity);
    q.Mode = qint16(mode);
    q.Band = band;
    q.Qslrcvd = qint16(qslRcvd);
    q.Qslsent = qint16(qslSent);
    q.Date = date;
    return q;
}

void BuildOldLogbook(const QString& path, int version, const std::vector<QsoRecord>& rows) {
    Db d(path);
    // The tables as this program's older versions laid them out (sizes enforced as today).
    QByteArray columns =
        "Date DATETIME, Call TEXT(12) COLLATE NOCASE CHECK (length(Call) <= 12), Name TEXT(30), Qth "
        "TEXT(30), "
        "Address1 TEXT(30), Address2 TEXT(30), Remarks TEXT(30), Band TEXT(3), Cqzone TEXT(2), Freq TEXT(8), "
        "Grid TEXT(6), Power TEXT(4), Qslmgr TEXT(12), Qslrcvd SMALLINT, Qslsent SMALLINT, Mode SMALLINT, "
        "Rcvd TEXT(3), Sent TEXT(3), Comboland SMALLINT";
    if (version >= 9)
        columns += ", Iota TEXT(6)";
    d.Exec("PRAGMA journal_mode=WAL; CREATE TABLE setup (Version SMALLINT); CREATE TABLE logbook (" +
           columns + ");");
    d.Exec("CREATE INDEX CallIdx ON logbook (Call, Date)");
    d.Exec(
        "CREATE INDEX LandIdx ON logbook (Comboland, Date) WHERE Comboland IS NOT NULL AND Date IS NOT NULL");
    if (version >= 7)
        d.Exec("CREATE INDEX QslSentIdx ON logbook (Qslsent, Comboland, Call) WHERE Qslsent IS NOT NULL AND "
               "Comboland IS NOT NULL AND Call IS NOT NULL");
    else
        d.Exec("CREATE INDEX QslSentIdx ON logbook (Qslsent, Call)");
    if (version >= 6)
        d.Exec("CREATE INDEX DateIdx ON logbook (Date) WHERE Date IS NOT NULL");
    d.Exec("INSERT INTO setup VALUES (" + QByteArray::number(version) + ")");
    for (const QsoRecord& q : rows) {
        QByteArray values = QByteArray::number(q.Date, 'g', 17) + "," + Quote(q.Call) + ",'','','','','', " +
                            Quote(q.Band) + ",'','','','','', " + QByteArray::number(q.Qslrcvd) + "," +
                            QByteArray::number(q.Qslsent) + "," + QByteArray::number(q.Mode) +
                            ",'599','599'," + QByteArray::number(q.Comboland);
        if (version >= 9)
            values += "," + Quote(q.Iota);
        d.Exec("INSERT INTO logbook VALUES (" + values + ")");
    }
}

std::vector<QsoRecord> ReadRows(const QString& logbookPath) {
    Db d(logbookPath, SQLITE_OPEN_READONLY);
    std::vector<QsoRecord> rows;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(d.db,
                       "SELECT Call, Band, Mode, Qslrcvd, Qslsent, Comboland FROM logbook ORDER BY rowid", -1,
                       &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QsoRecord q;
        q.Call = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        q.Band = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
        q.Mode = qint16(sqlite3_column_int(stmt, 2));
        q.Qslrcvd = qint16(sqlite3_column_int(stmt, 3));
        q.Qslsent = qint16(sqlite3_column_int(stmt, 4));
        q.Comboland = qint16(sqlite3_column_int(stmt, 5));
        rows.push_back(q);
    }
    sqlite3_finalize(stmt);
    return rows;
}

int ReadVersion(const QString& logbookPath) {
    Db d(logbookPath, SQLITE_OPEN_READONLY);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(d.db, "SELECT Version FROM setup", -1, &stmt, nullptr);
    int version = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    return version;
}

std::vector<qint32> RecountStats(const QString& logbookPath) {
    static const QStringList bands = {"160", "80", "40", "30", "20", "17", "15", "12", "10", "6", "2"};
    std::vector<qint32> counters(457 * 200, 0);
    for (const QsoRecord& q : ReadRows(logbookPath)) {
        QString band = q.Band;
        while (band.endsWith(' '))
            band.chop(1);
        const int b = int(bands.indexOf(band));
        if (b < 0 || q.Mode < 0 || q.Mode > 8 || q.Comboland < 0 || q.Comboland > 456)
            continue;
        const int cell = q.Mode * 11 + b;
        std::vector<int> rows = {q.Comboland};
        if (q.Comboland >= 331 && q.Comboland <= 378)
            rows.push_back(330);
        if (q.Comboland >= 52 && q.Comboland <= 64)
            rows.push_back(51);
        for (int row : rows) {
            counters[size_t(row * 200 + cell)] += 1;
            if (q.Qslrcvd != 0)
                counters[size_t(row * 200 + cell + 100)] += 1;
        }
    }
    return counters;
}

std::vector<qint32> ReadStatsFile(const QString& statsPath) {
    QFile f(statsPath);
    std::vector<qint32> counters;
    if (!f.open(QIODevice::ReadOnly))
        return counters;
    const QByteArray bytes = f.readAll();
    for (qsizetype i = 0; i + 4 <= bytes.size(); i += 4)
        counters.push_back(qFromLittleEndian<qint32>(bytes.constData() + i));
    return counters;
}

bool FillLogbook(CDreloDoc& doc, int count) {
    static const char* const bands[] = {"160", "80", "40", "20", "15", "10", "6", "2m"};
    if (!doc.Database().BeginTrans())
        return false;
    for (int i = 0; i < count; ++i) {
        QsoRecord q = MakeQso(QStringLiteral("K%1AB%2").arg(i % 10).arg(QChar(u'A' + i % 26)),
                              1 + (i * 37) % 456, i % 9, QLatin1String(bands[i % 8]), i % 3 == 0, i % 4,
                              QsoDate(2020, 1, 1, 0, 0) + i / 1440.0);
        if (!doc.AddOrUpdateQso(true, q)) {
            doc.Database().Rollback();
            return false;
        }
    }
    return doc.Database().CommitTrans();
}

std::vector<int> PagesOf(const QString& logbookPath, const QString& btree, const QString& pageType) {
    Db d(logbookPath, SQLITE_OPEN_READONLY);
    std::vector<int> pages;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(d.db, "SELECT pageno FROM dbstat WHERE name = ?1 AND pagetype = ?2 ORDER BY pageno",
                       -1, &stmt, nullptr);
    const QByteArray name = btree.toUtf8(), type = pageType.toUtf8();
    sqlite3_bind_text(stmt, 1, name.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, type.constData(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        pages.push_back(sqlite3_column_int(stmt, 0));
    sqlite3_finalize(stmt);
    return pages;
}

bool DamagePage(const QString& logbookPath, int page) {
    int pageSize = 0;
    {
        Db d(logbookPath, SQLITE_OPEN_READONLY);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(d.db, "PRAGMA page_size", -1, &stmt, nullptr);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            pageSize = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    QFile f(logbookPath);
    if (pageSize <= 0 || page < 2 || !f.open(QIODevice::ReadWrite) || !f.seek(qint64(page - 1) * pageSize))
        return false;
    return f.write(QByteArray(pageSize, '\xA5')) == pageSize;
}

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
