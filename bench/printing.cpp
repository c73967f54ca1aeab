// Label printing on a 500,000-QSO logbook with 10,000 labels waiting (12,000 QSOs marked L):
// preparing the labels (design file, collection, sort) against a bare walk of the marked rows,
// and writing the labels to PDF against the same number of plain texts drawn on PDF pages in
// one font. Each figure is one pass; the ratio counters compare with the baseline above them.
#include "common/ProgressReporter.h"
#include "common/UserFeedback.h"
#include "logdb/LogbookFile.h"
#include "printing/LabelPdf.h"
#include "printing/LabelPrintJob.h"
#include "qsldesign/QslDesignFile.h"
#include "stats/CDreloDoc.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>

namespace {

constexpr int kQsos = 500000;
constexpr int kLabels = 10000;
constexpr int kSecondQsos = 2000; // calls with a second QSO on their label

const char* const kPrefixes[] = {"PA", "DL", "G",  "F", "I",  "EA", "OH",
                                 "SM", "JA", "VK", "W", "VE", "UA", "LU"};
const char* const kBands[] = {"160", "80", "40", "30", "20", "17", "15", "12", "10", "6", "2"};

QString Call(int i) {
    return QStringLiteral("%1%2%3")
        .arg(QLatin1String(kPrefixes[i % 14]))
        .arg(i % 10)
        .arg(i, 4, 36, QLatin1Char('A'))
        .toUpper();
}

QsoRecord Qso(int i) {
    QsoRecord q;
    q.Date = 40000.0 + i / 1440.0;
    // The first kLabels QSOs are the labels' calls marked L; the next kSecondQsos repeat some of
    // those calls, also marked L; the rest are sent or not wanted.
    const bool marked = i < kLabels + kSecondQsos;
    q.Call = Call(i < kLabels ? i : marked ? (i - kLabels) * 5 : i);
    q.Name = QStringLiteral("Op %1").arg(i % 997);
    q.Qth = QStringLiteral("Town %1").arg(i % 313);
    q.Address1 = QStringLiteral("Street %1").arg(i % 101);
    q.Band = QLatin1String(kBands[i % 11]);
    q.Freq = QStringLiteral("14.0%1.0").arg(i % 90, 2, 10, QLatin1Char('0'));
    q.Mode = qint16(i % 9);
    q.Comboland = qint16((i * 7) % 457);
    q.Qslsent = marked ? 0 : qint16(1 + i % 2);
    q.Qslmgr = i % 17 == 0 ? QStringLiteral("W3HNK") : QString();
    q.Rcvd = q.Sent = QStringLiteral("599");
    return q;
}

// An address label of 70 by 37 mm, 24 on an A4 sheet, with two QSO rows.
QList<QslDesignObject> LabelDesign() {
    QList<QslDesignObject> design;
    auto text = [&](const char* t, int x, int y, int size) {
        QslDesignObject o;
        o.SetText(QString::fromLatin1(t));
        o.SetX(x);
        o.SetY(y);
        o.SetFontSize(size);
        design << o;
    };
    text("'call' 'viaqslmgr'", 30, 20, 10);
    text("'name'", 30, 70, 8);
    text("'address1'", 30, 105, 8);
    text("'qth'", 30, 140, 8);
    text("'country'", 30, 175, 8);
    text("'date1' 'time1' 'band1'm 'mode1' 'rstsent1'", 30, 230, 6);
    text("'date2' 'time2' 'band2'm 'mode2' 'rstsent2'", 30, 260, 6);
    text("'qsl' QSL de 'owncall'", 30, 310, 7);
    return design;
}

LabelPrintSettings Settings(const QString& designFile) {
    LabelPrintSettings s;
    s.designFile = designFile;
    s.columns = 3;
    s.rows = 8;
    s.labelWidth = 700;
    s.labelHeight = 370;
    s.qsosPerLabel = 4;
    s.text.ownCall = QStringLiteral("PA0OWN");
    return s;
}

struct Logbook {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("print.dat"));
    QString design = dir.filePath(QStringLiteral("label.qsl"));
    RecordingFeedback feedback;
    NullProgress progress;
    CDreloDoc doc{&feedback, &progress};
    std::optional<LabelPrintJob> job;

    Logbook() {
        if (!CreateLogbookFiles(path, &feedback) || !doc.OnOpenDocument(path) ||
            !QslDesignFile::Write(design, LabelDesign()))
            qFatal("cannot make the logbook");
        CDreloDbSet& set = *doc.QsoSet();
        doc.Database().BeginTrans();
        for (int i = 0; i < kQsos; ++i) {
            set.AddNew();
            set.m = Qso(i);
            set.Update();
        }
        doc.Database().CommitTrans();
    }
};

Logbook& Log() {
    static Logbook log;
    return log;
}

double g_walkSeconds = 0;
double g_plainPdfSeconds = 0;

void BM_BareWalkOfMarkedRows(benchmark::State& state) {
    CDreloDbSet& set = *Log().doc.QsoSet();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        int rows = 0;
        set.SetCurrentIndex(QStringLiteral("QslSentIdx"));
        for (set.Seek(QStringLiteral(">="), {0}); set.HasCurrent() && set.m.Qslsent == 0; set.MoveNext())
            ++rows;
        g_walkSeconds = timer.nsecsElapsed() / 1e9;
        if (rows != kLabels + kSecondQsos)
            state.SkipWithError("marked rows lost");
    }
}

void BM_PrepareLabels(benchmark::State& state) {
    Logbook& log = Log();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        log.job = LabelPrintJob::Prepare(*log.doc.QsoSet(), Settings(log.design), log.dir.path());
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.counters["x_bare_walk"] = g_walkSeconds > 0 ? seconds / g_walkSeconds : 0;
        if (log.job->Labels().size() != size_t(kLabels))
            state.SkipWithError("wrong number of labels");
    }
}

// The same number of texts as the labels' objects, fixed strings in one font, on as many pages.
void BM_PlainTextsToPdf(benchmark::State& state) {
    const int texts = kLabels * int(LabelDesign().size());
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QPdfWriter writer(Log().dir.filePath(QStringLiteral("plain.pdf")));
        writer.setResolution(LabelPdf::kResolution);
        writer.setPageLayout(LabelPdf::LabelSheetLayout());
        QPainter painter(&writer);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(70);
        painter.setFont(font);
        const int perPage = 24 * int(LabelDesign().size());
        for (int i = 0; i < texts; ++i) {
            if (i > 0 && i % perPage == 0)
                writer.newPage();
            painter.drawText(QPointF(100 + (i % 3) * 1600, 100 + (i % perPage) * 20),
                             QStringLiteral("Plain text 12345"));
        }
        painter.end();
        g_plainPdfSeconds = timer.nsecsElapsed() / 1e9;
    }
}

void BM_WriteLabelsPdf(benchmark::State& state) {
    Logbook& log = Log();
    if (!log.job)
        log.job = LabelPrintJob::Prepare(*log.doc.QsoSet(), Settings(log.design), log.dir.path());
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!LabelPdf::Write(*log.job, log.dir.filePath(QStringLiteral("labels.pdf")),
                             LabelPdf::LabelSheetLayout(), nullptr))
            state.SkipWithError("no PDF");
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.counters["x_plain_pdf"] = g_plainPdfSeconds > 0 ? seconds / g_plainPdfSeconds : 0;
        state.counters["pages"] = log.job->PageCount();
    }
}

} // namespace

BENCHMARK(BM_BareWalkOfMarkedRows)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PrepareLabels)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlainTextsToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WriteLabelsPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Log(); // the logbook is built before anything is timed
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
