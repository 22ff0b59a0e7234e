// The view that Generate & View shows through the desktop opener, and its removal at the next
// start, for albums of 2,000 and 10,000 screenshots (three files a screenshot as the generator
// makes them, an index page per 16 and the style sheet): the code as it was (kept below as the
// peer, "Old") against the code as it is ("New"), on the same site. Both run on the window thread
// as the program runs them, with a timer ticking as fast as the thread takes it: "stall_ms" is the
// longest the thread went without handling an event, the time the window did not repaint or
// answer. bench/album_view_vs_old.sh runs it and prints the ratios.
#include "captures/album_view.h"
#include "captures/capture_folders.h"
#include "captures/off_window_thread.h"
#include "platform/display_path.h"
#include "platform/fs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// The view's code before it made links and worked off the window thread.
namespace old {

void DeleteFiles(const QString& folder)
{
    for (const QString& name : platform::fs::ListFiles(folder, "*.*"))
    {
        if (const std::optional<QString> file = platform::fs::ListedChild(folder, name))
            platform::fs::DeleteFile(*file);
    }
}

platform::Result CopyAlbumForViewing(const QString& work_dir)
{
    const QString site = work_dir + "temp\\";
    const QString view = captures::AlbumViewDir(work_dir);
    if (!platform::fs::MakePath(view))
        return platform::Result::Failure("The folder " + platform::fs::Resolve(view) +
                                         " cannot be made.");
    DeleteFiles(view);
    for (const QString& name : platform::fs::ListFiles(site, "*.*"))
    {
        const std::optional<QString> from = platform::fs::ListedChild(site, name);
        const std::optional<QString> to = platform::fs::ListedChildAsNamed(view, name);
        if (!from || !to || !platform::fs::CopyFile(*from, *to))
            return platform::Result::Failure(captures::ShownPath(site, name) +
                                             " cannot be copied to " +
                                             platform::fs::DisplayPath(view) + ".");
    }
    return {};
}

void ClearAlbumView(const QString& work_dir)
{
    const QString view = captures::AlbumViewDir(work_dir);
    if (work_dir.isEmpty() || !platform::fs::DirExists(view))
        return;
    DeleteFiles(view);
    platform::fs::RemoveDir(view);
}

} // namespace old

QByteArray Bytes(int size, int seed)
{
    QByteArray bytes(size, '\0');
    quint32 x = 2463534242u + static_cast<quint32>(seed);
    for (char& c : bytes)
    {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x);
    }
    return bytes;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A launcher folder whose temp\ holds the site of an album of shots screenshots, made once per
// size: a 120 x 75 thumbnail (4 kB), a 640 x 400 picture (30 kB) and a page (2 kB) a screenshot
// as GIF albums come out, the index pages and the style sheet.
const QString& Launcher(int shots)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> made;
    std::unique_ptr<QTemporaryDir>& dir = made[shots];
    if (!dir)
    {
        dir = std::make_unique<QTemporaryDir>();
        const QString temp = dir->path() + "/launcher/temp/";
        QDir().mkpath(temp);
        const QByteArray small = Bytes(4 * 1024, 1), full = Bytes(30 * 1024, 2),
                         page = Bytes(2 * 1024, 3);
        for (int i = 0; i < shots; ++i)
        {
            const QString name = QString("shot_%1").arg(i, 5, 10, QChar('0'));
            WriteFile(temp + name + "_small.gif", small);
            WriteFile(temp + name + "_full.gif", full);
            WriteFile(temp + name + ".html", page);
        }
        for (int p = 0; p < (shots + 15) / 16; ++p)
            WriteFile(temp + (p == 0 ? QString("index.html") : QString("index%1.html").arg(p + 1)),
                      page);
        WriteFile(temp + "main.css", Bytes(1024, 4));
    }
    static QString path;
    path = dir->path() + "/launcher/";
    return path;
}

// Runs step on this thread, the window thread, from its event loop, with a timer ticking as fast
// as the loop takes it; the longest gap between two ticks in milliseconds.
double LongestStallMs(const std::function<void()>& step)
{
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    QTimer::singleShot(0, [&] {
        step();
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    clock.start();
    ticker.start();
    loop.exec();
    return static_cast<double>(longest) / 1e6;
}

// Where the view is made: beside the site (links work), or on another filesystem, /dev/shm
// (copies), where the launcher's album_view is a symbolic link to a folder there.
enum class ViewPlace
{
    BesideTheSite,
    OtherFilesystem,
};

QString PrepareView(const QString& launcher, ViewPlace place,
                    std::unique_ptr<QTemporaryDir>& elsewhere)
{
    QDir(launcher + "album_view").removeRecursively();
    QFile::remove(launcher + "album_view");
    if (place == ViewPlace::OtherFilesystem)
    {
        elsewhere = std::make_unique<QTemporaryDir>("/dev/shm/quorvid-bench-XXXXXX");
        QFile::link(elsewhere->path(), launcher + "album_view");
    }
    return launcher;
}

void ViewStep(benchmark::State& state, bool new_code, ViewPlace place)
{
    const int shots = static_cast<int>(state.range(0));
    const QString launcher = Launcher(shots);
    double stall = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        std::unique_ptr<QTemporaryDir> elsewhere;
        PrepareView(launcher, place, elsewhere);
        state.ResumeTiming();
        platform::Result made;
        stall += LongestStallMs([&] {
            if (new_code)
                made = captures::RunOffWindowThread(
                    [&](const captures::ProgressReport& progress) {
                        return captures::MakeAlbumView(launcher, progress);
                    },
                    [](int) {});
            else
                made = old::CopyAlbumForViewing(launcher);
        });
        if (!made.Ok)
            state.SkipWithError(made.Message.toStdString().c_str());
        state.PauseTiming();
        QFile::remove(launcher + "album_view");
        elsewhere.reset();
        state.ResumeTiming();
    }
    state.counters["stall_ms"] =
        benchmark::Counter(stall / static_cast<double>(state.iterations()));
    state.counters["files"] = static_cast<double>(QDir(launcher + "temp").count() - 2);
}

void ViewOld(benchmark::State& state)
{
    ViewStep(state, false, ViewPlace::BesideTheSite);
}
void ViewNew(benchmark::State& state)
{
    ViewStep(state, true, ViewPlace::BesideTheSite);
}
void ViewOldOtherFilesystem(benchmark::State& state)
{
    ViewStep(state, false, ViewPlace::OtherFilesystem);
}
void ViewNewOtherFilesystem(benchmark::State& state)
{
    ViewStep(state, true, ViewPlace::OtherFilesystem);
}

// The start with the view of an earlier run to remove: the time measured is what holds up the
// first paint (the old code removed every file first; the new one renames the folder aside);
// "background_ms" is the new code's removal afterwards, on a thread of its own.
void StartRemoval(benchmark::State& state, bool new_code)
{
    const int shots = static_cast<int>(state.range(0));
    const QString launcher = Launcher(shots);
    double background_ms = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        std::unique_ptr<QTemporaryDir> none;
        PrepareView(launcher, ViewPlace::BesideTheSite, none);
        QDir().mkpath(launcher + "album_view");
        for (const QString& file : QDir(launcher + "temp").entryList(QDir::Files))
        {
            if (!QFile::copy(launcher + "temp/" + file, launcher + "album_view/" + file))
                state.SkipWithError("the view to remove cannot be made");
        }
        state.ResumeTiming();
        if (new_code)
            captures::SetAlbumViewAside(launcher);
        else
            old::ClearAlbumView(launcher);
        state.PauseTiming();
        if (new_code)
        {
            QElapsedTimer clock;
            clock.start();
            captures::AlbumViewRemoval removal(launcher);
            removal.Start();
            removal.Wait();
            background_ms += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        }
        if (QDir(launcher).entryList({"album_view*"}, QDir::Dirs | QDir::NoDotAndDotDot).size())
            state.SkipWithError("the view was not removed");
        state.ResumeTiming();
    }
    state.counters["background_ms"] =
        benchmark::Counter(background_ms / static_cast<double>(state.iterations()));
}

void StartOld(benchmark::State& state)
{
    StartRemoval(state, false);
}
void StartNew(benchmark::State& state)
{
    StartRemoval(state, true);
}

void Shots(benchmark::internal::Benchmark* b)
{
    b->ArgName("shots")->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
    b->Iterations(1);
}

BENCHMARK(ViewOld)->Apply(Shots);
BENCHMARK(ViewNew)->Apply(Shots);
BENCHMARK(ViewOldOtherFilesystem)->Apply(Shots);
BENCHMARK(ViewNewOtherFilesystem)->Apply(Shots);
BENCHMARK(StartOld)->Apply(Shots);
BENCHMARK(StartNew)->Apply(Shots);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
