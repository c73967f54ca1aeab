// drelo-cli resolve - on the 85,000 calls of MASTER.SCP, as a whole process: the child's CPU time
// (user and system) for
//   ResolveStandardInput   all calls on standard input
//   StartOnly              baseline: one call on the command line (the program's start and exit)
//   ResolveInProcess       baseline: the same calls resolved in this process (the work itself)
// Time is CPU time of the work measured; the figures are read as ratios to the baselines.
#include "callsign/EntityResolver.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char kCallFile[] = "/usr/share/hamradio-files/MASTER.SCP";

QByteArrayList Calls() {
    QFile file(QString::fromLatin1(kCallFile));
    QByteArrayList calls;
    if (!file.open(QIODevice::ReadOnly))
        return calls;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QByteArray call = line.trimmed();
        if (!call.isEmpty() && !call.startsWith('#'))
            calls << call;
    }
    return calls;
}

// Runs drelo-cli with the arguments in an empty folder, feeding `input` on standard input;
// returns the child's CPU seconds, or -1.
double ChildCpuSeconds(const std::vector<const char*>& args, const QByteArray& input) {
    static QTemporaryDir folder;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeFds[0], 0);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, 1);
        if (::chdir(QFile::encodeName(folder.path()).constData()) != 0)
            ::_exit(126);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(DRELO_CLI_PATH));
        for (const char* a : args)
            argv.push_back(const_cast<char*>(a));
        argv.push_back(nullptr);
        ::execv(DRELO_CLI_PATH, argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[0]);
    for (qsizetype done = 0; done < input.size();) {
        const ssize_t n = ::write(pipeFds[1], input.constData() + done, size_t(input.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    ::close(pipeFds[1]);
    int status = 0;
    struct rusage usage {};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_ResolveStandardInput(benchmark::State& state) {
    const QByteArrayList calls = Calls();
    if (calls.isEmpty()) {
        state.SkipWithError("MASTER.SCP (hamradio-files) is not installed");
        return;
    }
    const QByteArray input = calls.join('\n') + '\n';
    for (auto _ : state) {
        const double cpu = ChildCpuSeconds({"resolve", "-"}, input);
        if (cpu < 0)
            state.SkipWithError("drelo-cli failed");
        state.SetIterationTime(cpu);
    }
    state.counters["calls"] = double(calls.size());
}

void BM_StartOnly(benchmark::State& state) {
    for (auto _ : state) {
        const double cpu = ChildCpuSeconds({"resolve", "DL1ABC"}, {});
        if (cpu < 0)
            state.SkipWithError("drelo-cli failed");
        state.SetIterationTime(cpu);
    }
}

void BM_ResolveInProcess(benchmark::State& state) {
    QStringList calls;
    for (const QByteArray& call : Calls())
        calls << QString::fromLatin1(call);
    for (auto _ : state) {
        int found = 0;
        for (const QString& call : calls)
            found += ResolveEntity(call) != 0;
        benchmark::DoNotOptimize(found);
    }
}

} // namespace

BENCHMARK(BM_ResolveStandardInput)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_StartOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_ResolveInProcess)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

BENCHMARK_MAIN();
