// The folder sync of a Play against the tools a user knows, on the same folders: a fresh sync into
// an empty folder against "cp -rp" and "rsync -a" each followed by "sync -f" on the target (the
// sync flushes its copies itself), and a second, unchanged sync against "rsync -a". Run it through
// bench/sync_vs_tools.sh, which prints the ratios.
#include "state/file_routines.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Files of 1 to 49 KB, 25 KB on average, as in a game folder of 2,000 files and 50 MB; each with
// its own date, as the sets of a pack carry.
constexpr int kMaxFileKb = 49;

QTemporaryDir& WorkRoot()
{
    static QTemporaryDir root = [] {
        const char* base = std::getenv("QUORVID_BENCH_DIR");
        const QString folder = base && *base ? QString::fromLocal8Bit(base) : QDir::tempPath();
        return QTemporaryDir(folder + "/quorvid-sync-bench-XXXXXX");
    }();
    return root;
}

QString SourceFolder(int files)
{
    static std::map<int, QString> made;
    if (const auto it = made.find(files); it != made.end())
        return it->second;
    const QString folder = WorkRoot().path() + "/source-" + QString::number(files);
    QDir().mkpath(folder);
    std::uint32_t seed = 12345;
    const QByteArray block(1024, 'x');
    for (int i = 0; i < files; ++i)
    {
        seed = seed * 134775813u + 1u;
        const int kb = 1 + static_cast<int>((static_cast<std::uint64_t>(seed) * kMaxFileKb) >> 32);
        // Mixed-case names, as packs copied from Windows carry.
        const QString path = folder + QString("/Data_%1.Dat").arg(i, 5, 10, QChar('0'));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            std::abort();
        for (int k = 0; k < kb; ++k)
            f.write(block);
        f.close();
        const struct timespec times[2] = {{1'100'000'000 + i * 60L, 0},
                                          {1'100'000'000 + i * 60L, 0}};
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
    }
    made[files] = folder;
    return folder;
}

void FlushFileSystemOf(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0)
    {
        ::syncfs(fd);
        ::close(fd);
    }
}

// A target folder emptied and flushed outside the timed part, so each run starts alike.
QString EmptyTarget(int files)
{
    const QString folder = WorkRoot().path() + "/target-" + QString::number(files);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    FlushFileSystemOf(WorkRoot().path());
    return folder;
}

bool Run(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string Local(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

void Sync(const QString& source, const QString& target)
{
    state::SyncFolder(source + "\\", target + "\\");
}

void CpAndFlush(const QString& source, const QString& target)
{
    Run({"cp", "-rp", Local(source + "/."), Local(target + "/")});
    Run({"sync", "-f", Local(target)});
}

void RsyncAndFlush(const QString& source, const QString& target)
{
    Run({"rsync", "-a", Local(source + "/"), Local(target + "/")});
    Run({"sync", "-f", Local(target)});
}

void Rsync(const QString& source, const QString& target)
{
    Run({"rsync", "-a", Local(source + "/"), Local(target + "/")});
}

using Copier = void (*)(const QString&, const QString&);

void Fresh(benchmark::State& state, Copier copy)
{
    const int files = static_cast<int>(state.range(0));
    const QString source = SourceFolder(files);
    for (auto _ : state)
    {
        state.PauseTiming();
        const QString target = EmptyTarget(files);
        state.ResumeTiming();
        copy(source, target);
    }
    state.SetItemsProcessed(state.iterations() * files);
}

void Unchanged(benchmark::State& state, Copier copy)
{
    const int files = static_cast<int>(state.range(0));
    const QString source = SourceFolder(files);
    const QString target = EmptyTarget(files);
    Run({"cp", "-rp", Local(source + "/."), Local(target + "/")});
    FlushFileSystemOf(target);
    for (auto _ : state)
        copy(source, target);
    state.SetItemsProcessed(state.iterations() * files);
}

// Registered size by size, so the tools run side by side on each folder; fresh runs repeat a
// fixed number of times, fewer for large folders (a fresh run of 10,000 files writes 250 MB).
void Register()
{
    struct Contender
    {
        const char* name;
        void (*run)(benchmark::State&, Copier);
        Copier copy;
    };
    const Contender contenders[] = {
        {"Fresh/Sync", Fresh, Sync},
        {"Fresh/CpAndFlush", Fresh, CpAndFlush},
        {"Fresh/RsyncAndFlush", Fresh, RsyncAndFlush},
        {"Unchanged/Sync", Unchanged, Sync},
        {"Unchanged/Rsync", Unchanged, Rsync},
    };
    for (const int files : {100, 1000, 10000})
    {
        for (const Contender& c : contenders)
        {
            auto* b = benchmark::RegisterBenchmark(c.name, c.run, c.copy);
            b->Arg(files)->Unit(benchmark::kMillisecond)->UseRealTime();
            if (c.run == Fresh)
                b->Iterations(files >= 10000 ? 1 : files >= 1000 ? 4 : 20);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
