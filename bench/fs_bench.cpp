// The cost of probing for an optional file that is not there ("exec.ini", "fixed_screen.ini") in
// a launcher folder that holds one configuration per game: the resolver must show that no entry
// differs from the name only in case.
#include "platform/fs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kGames = 1000;

QString MakeLauncherFolder(const QTemporaryDir& root)
{
    const QString folder = root.path() + "/Launcher";
    QDir().mkpath(folder);
    for (int i = 0; i < kGames; ++i)
    {
        QFile f(folder + QString("/Game_%1.conf").arg(i));
        if (!f.open(QIODevice::WriteOnly))
            std::abort();
    }
    return folder;
}

// Another program's change to the folder, made outside the resolver.
void ChangeFolder(const QString& folder)
{
    const QByteArray probe = QFile::encodeName(folder + "/other.tmp");
    ::close(::open(probe.constData(), O_WRONLY | O_CREAT, 0600));
    ::unlink(probe.constData());
}

// The folder has been left alone for a while, as between two clicks.
void BM_ProbeAbsentInSettledFolder(benchmark::State& state)
{
    QTemporaryDir root;
    const QString folder = MakeLauncherFolder(root);
    QThread::msleep(3500);
    const QString probe = folder + "\\exec.ini";
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::fs::FileExists(probe));
}
BENCHMARK(BM_ProbeAbsentInSettledFolder)->Unit(benchmark::kMicrosecond);

// The folder was changed just before each probe, as Play does when it writes the configuration.
void BM_ProbeAbsentInChangedFolder(benchmark::State& state)
{
    QTemporaryDir root;
    const QString folder = MakeLauncherFolder(root);
    const QString probe = folder + "/exec.ini";
    for (auto _ : state)
    {
        state.PauseTiming();
        ChangeFolder(folder);
        state.ResumeTiming();
        benchmark::DoNotOptimize(platform::fs::FileExists(probe));
    }
}
BENCHMARK(BM_ProbeAbsentInChangedFolder)->Unit(benchmark::kMicrosecond);

void BM_ProbeExistingFile(benchmark::State& state)
{
    QTemporaryDir root;
    const QString folder = MakeLauncherFolder(root);
    const QString probe = folder + "/Game_7.conf";
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::fs::FileExists(probe));
}
BENCHMARK(BM_ProbeExistingFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
