// Transceiver polling in the logbook program, measured on the real main frame with five logbooks
// open and an FT-897 answering on a pseudo-terminal from a process of its own:
//   latency: from the radio's last reply byte until every entry form shows the reading, against
//            a bare pseudo-terminal delivery of one byte measured in the same run;
//   cost:    the program's processor time while polling every second, against the same program
//            idle (polling off) for as long.
// Run: bench_trx_poll [seconds per cost run, default 20]
#include "app/ui/CMainFrame.h"
#include "app/ui/DreloTemplates.h"
#include "common/AppDirectory.h"
#include "common/UserFeedback.h"
#include "common/ui/CChildFrame.h"
#include "logdb/LogbookFile.h"
#include "radio/CatControl.h"
#include "radio/SerialCatLink.h"
#include "radio/TrxModels.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kLogbooks = 5;
constexpr int kLatencyReads = 60;

qint64 NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// An FT-897 in a child process: answers each read query with 14.195.0 USB or 7.025.5 CW in
// turn and notes, in memory shared with the program, when its last reply byte was written.
struct Radio {
    int master = -1;
    pid_t pid = -1;
    QString path;
    volatile qint64* lastReplyNs = nullptr;

    bool Start() {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
            return false;
        path = QString::fromLocal8Bit(ptsname(master));
        void* shared =
            mmap(nullptr, sizeof(qint64), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED)
            return false;
        lastReplyNs = static_cast<volatile qint64*>(shared);
        *lastReplyNs = 0;
        pid = fork();
        if (pid == 0) {
            Serve();
            _exit(0);
        }
        return pid > 0;
    }
    [[noreturn]] void Serve() {
        const unsigned char query[5] = {0, 0, 0, 0, 3};
        const unsigned char replies[2][5] = {{0x01, 0x41, 0x95, 0x00, 0x01}, {0x00, 0x70, 0x25, 0x50, 0x02}};
        unsigned char block[5];
        int have = 0;
        int turn = 0;
        for (;;) {
            pollfd p{master, POLLIN, 0};
            if (poll(&p, 1, -1) <= 0)
                continue;
            if (!(p.revents & POLLIN)) {
                usleep(1000);
                continue;
            }
            unsigned char c;
            if (read(master, &c, 1) != 1)
                continue;
            block[have++] = c;
            if (have < 5)
                continue;
            have = 0;
            if (std::equal(block, block + 5, query)) {
                if (write(master, replies[turn], 5) == 5)
                    *lastReplyNs = NowNs();
                turn ^= 1;
            }
        }
    }
    void Stop() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (master >= 0)
            close(master);
    }
};

// A bare pseudo-terminal: one byte from the far end until a blocked reader has it.
double BareDeliveryMs() {
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master);
    unlockpt(master);
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    // Raw, as the serial port sets its line: a canonical line would hold the byte back.
    termios raw{};
    tcgetattr(slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    std::vector<double> samples;
    for (int i = 0; i < kLatencyReads; ++i) {
        const qint64 sent = NowNs();
        const char c = 'x';
        if (write(master, &c, 1) != 1)
            break;
        pollfd p{slave, POLLIN, 0};
        char got;
        if (poll(&p, 1, 1000) == 1 && read(slave, &got, 1) == 1)
            samples.push_back(double(NowNs() - sent) / 1e6);
        usleep(2000);
    }
    close(slave);
    close(master);
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0 : samples[samples.size() / 2];
}

void RunEventsFor(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, int(deadline.remainingTime()));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int costSeconds = argc > 1 ? std::max(2, atoi(argv[1])) : 20;
    Radio radio;
    if (!radio.Start()) {
        fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QCoreApplication::setOrganizationName(QStringLiteral("Drelo Logbook for the Radio amateur"));
    QCoreApplication::setApplicationName(QStringLiteral("Drelo bench"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    SetAppDirectory(dir.path());
    {
        QSettings settings;
        settings.setValue("Settings/Transceiver", kTrxFt897);
        settings.setValue("Settings/CommPort2", 2);
        settings.setValue("Settings/CommDevice2", radio.path);
        settings.setValue("Settings/PollingSec", 0); // every second
    }
    int status = 0;
    {
        CMainFrame frame(DreloTemplates());
        frame.SetFeedback(std::make_unique<RecordingFeedback>());
        frame.show();
        for (int i = 0; i < kLogbooks; ++i) {
            const QString path = dir.filePath(QStringLiteral("log%1.dat").arg(i));
            RecordingFeedback feedback;
            if (!CreateLogbookFiles(path, &feedback) || !frame.OpenDocumentFile(path)) {
                fprintf(stderr, "cannot open %s\n", qPrintable(path));
                return 1;
            }
        }
        std::vector<QLineEdit*> forms;
        for (CChildFrame* child : frame.ChildFrames())
            forms.push_back(child->View()->findChild<QLineEdit*>(QStringLiteral("FrequencyEdit")));
        CatControl& cat = *frame.Transceiver();

        // Latency: the probe runs after the frame has filled every form.
        qint64 reachedNs = 0;
        QString expected;
        bool allForms = true;
        QObject::connect(&cat, &CatControl::ReadingReady, &app, [&](const TrxReading& reading) {
            reachedNs = NowNs();
            expected = reading.frequency;
            for (QLineEdit* form : forms)
                allForms = allForms && form && form->text() == reading.frequency;
        });
        std::vector<double> latencies;
        for (int i = 0; i < kLatencyReads; ++i) {
            reachedNs = 0;
            cat.ReadTrxFrequency();
            const QDeadlineTimer deadline(3000);
            while (reachedNs == 0 && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            if (reachedNs == 0) {
                fprintf(stderr, "read %d got no reading\n", i);
                status = 1;
                break;
            }
            latencies.push_back(double(reachedNs - *radio.lastReplyNs) / 1e6);
            RunEventsFor(20);
        }
        std::sort(latencies.begin(), latencies.end());
        const double bare = BareDeliveryMs();
        if (!latencies.empty()) {
            const double median = latencies[latencies.size() / 2];
            const double worst = latencies.back();
            printf("reading to %d entry forms after the last reply byte: median %.2f ms, max %.2f ms "
                   "(%zu reads, every form filled: %s)\n",
                   kLogbooks, median, worst, latencies.size(), allForms ? "yes" : "NO");
            printf("bare pseudo-terminal delivery of one byte: median %.3f ms; ratio %.0fx\n", bare,
                   bare > 0 ? median / bare : 0.0);
            printf("  of which the wait for the end of the burst: %d ms\n", SerialCatLink::kMinQuietMs);
            status = status || worst >= 50.0 || !allForms;
        }

        // Cost: the same program idle, then polling every second, for as long.
        RunEventsFor(500);
        double start = CpuSeconds();
        RunEventsFor(costSeconds * 1000);
        const double idle = CpuSeconds() - start;
        int readings = 0;
        QObject::connect(&cat, &CatControl::ReadingReady, &app, [&] { ++readings; });
        cat.SetPolling(true);
        start = CpuSeconds();
        RunEventsFor(costSeconds * 1000);
        const double polling = CpuSeconds() - start;
        cat.SetPolling(false);
        const double extra = 100.0 * (polling - idle) / costSeconds;
        printf("processor time over %d s with %d logbooks open: idle %.3f s (%.2f %% of a core), "
               "polling every second %.3f s (%.2f %%, %d readings); polling adds %.2f %% of a core\n",
               costSeconds, kLogbooks, idle, 100.0 * idle / costSeconds, polling,
               100.0 * polling / costSeconds, readings, extra);
        status = status || readings < costSeconds - 2 || extra >= 1.0;
    }
    radio.Stop();
    return status;
}
