// Importing a Cabrillo log of 10,000 QSOs with the callbook (the U.S. licence index, 100,000
// licences) and the QSL-manager database (10,000 entries) open, against the same QSOs inserted
// bare through the record set with one commit each (goal: within 1.5 times), and against
// AddOrUpdateQso per QSO (the bare insert plus the statistics).
#include "CallbookBenchData.h"
#include "callbook/CallbookCache.h"
#include "callbook/CallbookLookup.h"
#include "common/ProgressReporter.h"
#include "common/UserFeedback.h"
#include "interchange/CQslMgrDoc.h"
#include "interchange/ContestLogImport.h"
#include "interchange/ContestLogParser.h"
#include "logdb/LogbookFile.h"
#include "logdb/OleDate.h"
#include "stats/CDreloDoc.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kQsos = 10000;
constexpr int kLicences = 100000;
constexpr int kManagers = 10000;

const char* const kDx[] = {"PA", "DL", "G",   "F",   "I",  "EA", "OH", "SM",
                           "JA", "VK", "VE3", "UA3", "LU", "PY", "ZS"};

// A third of the QSOs are U.S. stations in the callbook, a third DX stations with a manager.
QByteArray DxCall(int i) {
    return QByteArray(kDx[i % 15]) + char('0' + i % 10) + char('A' + (i / 10) % 26) +
           char('A' + (i / 260) % 26) + char('A' + (i / 6760) % 26);
}

QByteArray CabrilloFile() {
    QByteArray text = "START-OF-LOG: 3.0\r\nCONTEST: CQ-WW-CW\r\nCALLSIGN: PA3XYZ\r\n";
    for (int i = 0; i < kQsos; ++i) {
        const QByteArray call = i % 3 == 0 ? UsBenchCall(i * 7 % kLicences) : DxCall(i);
        const int minute = i % 1440;
        text += QString::asprintf(
                    "QSO: %5d %s 2005-03-%02d %02d%02d PA3XYZ        599 14     %-13s 599 %-6d 0\r\n",
                    i % 2 ? 14025 : 21250, i % 2 ? "CW" : "PH", 12 + i / 1440, minute / 60, minute % 60,
                    call.constData(), i % 40)
                    .toLatin1();
    }
    return text + "END-OF-LOG:\r\n";
}

struct Fixture {
    QTemporaryDir dir;
    QString cabrillo = dir.filePath(QStringLiteral("contest.cbr"));
    QString callbook = dir.filePath(QStringLiteral("callbook"));
    QString managers = dir.filePath(QStringLiteral("QslMgr.mdb"));
    std::vector<QsoRecord> rows;
    int runs = 0;

    Fixture() {
        QFile file(cabrillo);
        const QByteArray text = CabrilloFile();
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write the log");
        file.close();
        QDir().mkpath(callbook);
        WriteUsBenchDump(callbook, kLicences);
        if (CallbookCache::Build(CallbookSource::UsLicences, callbook, nullptr) != CallbookStatus::Found)
            qFatal("cannot index the callbook");
        RecordingFeedback feedback;
        CQslMgrDoc db(&feedback);
        if (!db.OnOpenDocument(managers))
            qFatal("cannot make the QSL-manager database");
        db.Database().BeginTrans();
        for (int i = 1; i < 3 * kManagers; i += 3)
            db.StoreQslManager(true, QString::fromLatin1(DxCall(i)), QStringLiteral("W1MGR"),
                               QStringLiteral("Name"), QStringLiteral("Street 1"), QString(),
                               QStringLiteral("Town"), QString());
        db.Database().CommitTrans();
        // The QSOs as the import makes them, for the bare inserts.
        int mode = 0;
        for (const QByteArray& line : text.split('\n')) {
            ContestQso q;
            if (!ParseCabrilloLine(QString::fromLatin1(line.trimmed()), &mode, &q))
                continue;
            QsoRecord r;
            r.Date = OleDateFromDateTime(q.when);
            r.Call = q.call;
            r.Freq = q.freq;
            r.Band = q.band;
            r.Mode = qint16(q.mode);
            r.Rcvd = q.rcvd;
            r.Sent = q.sent;
            r.Power = QStringLiteral("100");
            r.Qslsent = 1;
            rows.push_back(r);
        }
        if (int(rows.size()) != kQsos)
            qFatal("the log holds %d QSOs", int(rows.size()));
    }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

struct Logbook {
    RecordingFeedback feedback;
    NullProgress progress;
    CDreloDoc doc{&feedback, &progress};
    explicit Logbook(const QString& path) {
        if (!CreateLogbookFiles(path, &feedback) || !doc.OnOpenDocument(path))
            qFatal("cannot open %s", qPrintable(path));
    }
};

QString NewLogPath(Fixture& f) {
    return f.dir.filePath(QStringLiteral("log%1.dat").arg(++f.runs));
}

void BM_ImportCabrilloWithCallbookAndManagers(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        Logbook log(NewLogPath(f));
        RecordingFeedback feedback;
        CallbookLookup callbook(2, f.callbook, &feedback);
        CQslMgrDoc managers(&feedback);
        managers.OnOpenDocument(f.managers);
        const ContestImportResult r = ImportContestLog(log.doc, f.cabrillo, {}, &callbook, &managers);
        if (r.added != kQsos)
            state.SkipWithError("not every QSO was added");
    }
    state.counters["QSOs/s"] = benchmark::Counter(double(kQsos), benchmark::Counter::kIsRate);
}

void BM_BareInsertsOneCommitEach(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        Logbook log(NewLogPath(f));
        CDreloDbSet& set = *log.doc.QsoSet();
        for (const QsoRecord& q : f.rows) {
            set.AddNew();
            set.m = q;
            if (!set.Update())
                state.SkipWithError("insert failed");
        }
    }
    state.counters["QSOs/s"] = benchmark::Counter(double(kQsos), benchmark::Counter::kIsRate);
}

void BM_AddOrUpdateQsoEach(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        Logbook log(NewLogPath(f));
        for (const QsoRecord& q : f.rows)
            if (!log.doc.AddOrUpdateQso(true, q))
                state.SkipWithError("insert failed");
    }
    state.counters["QSOs/s"] = benchmark::Counter(double(kQsos), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_BareInsertsOneCommitEach)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AddOrUpdateQsoEach)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportCabrilloWithCallbookAndManagers)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
