// The album generator against ImageMagick and libvips on the same screenshots: 500 generated
// 320 x 200 paletted PNG screenshots become an album (120 x 75 thumbnails, 200% pictures, both
// GIF with Catmull-Rom and Floyd-Steinberg, and the pages). ImageMagick does the same resizes and
// GIF conversions with mogrify; vipsthumbnail makes the thumbnails, all files in one call.
// bench/album_vs_tools.sh runs it and prints the ratios.
#include "captures/album_generator.h"
#include "captures/gif_writer.h"
#include "captures/parallel_for.h"
#include "captures/resampler.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// Sets how many screenshots are made and the items-per-iteration figure that each album and
// thumbnail benchmark reports.
constexpr int kShots = 500;

// A game scene like the ones DOSBox captures: sky bands, hills, platforms, a figure; different
// for each number.
QImage Screenshot(int n)
{
    QImage picture(320, 200, QImage::Format_Indexed8);
    // The palette is a 6 x 6 x 6 colour cube in steps of 51 (indices 0 to 215, index r * 36 + g *
    // 6 + b), then greys that fill it up to 256 entries.
    QList<QRgb> colours;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                colours << qRgb(r * 51, g * 51, b * 51);
    while (colours.size() < 256)
    {
        // The grey ramp runs from black to white: at size 216 v is 0, and at size 255 v is 39 *
        // 255 / 39 = 255.
        const int v = (colours.size() - 216) * 255 / 39;
        colours << qRgb(v, v, v);
    }
    picture.setColorTable(colours);
    const auto cube = [](int r, int g, int b) { return static_cast<uchar>(r * 36 + g * 6 + b); };
    for (int y = 0; y < 200; ++y)
    {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < 320; ++x)
        {
            // The ground line is wavy along x and shifted per shot by n, and the two sine terms
            // keep it within about 27 rows of row 130.
            const int top = 130 + static_cast<int>(18 * std::sin(x / 37.0 + n * 0.7) +
                                                   9 * std::sin(x / 13.0 + n * 1.3));
            // The sky is in blue bands: y = 0 gives cube(0, 0, 1), and y = 199 gives y * 5 / 200 =
            // 4, so cube(0, 2, 5).
            uchar c = cube(0, y * 5 / 200 / 2, std::min(5, 1 + y * 5 / 200));
            if (y >= top)
                c = y < top + 3 ? cube(1, 5, 1) : cube(1 + (x / 8 + y / 8 + n) % 2, 3, 0);
            for (int p = 0; p < 4; ++p)
            {
                // Four 44 x 8 platforms are placed by n, with x from 0 to 279 and y from 50 to
                // 109; a later platform draws over an earlier one.
                const int px = (p * 83 + n * 29) % 280;
                const int py = 50 + (p * 31 + n * 13) % 60;
                if (x >= px && x < px + 44 && y >= py && y < py + 8)
                    c = y < py + 2 ? cube(5, 4, 2) : cube(4, 2, 1);
            }
            // A 10 x 18 red figure covers rows 100 to 117 at column 40 + (n * 41) % 240; for
            // example, n = 7 gives 40 + 47 = 87.
            const int fx = 40 + n * 41 % 240;
            if (x >= fx && x < fx + 10 && y >= 100 && y < 118)
                c = cube(5, 0, 0);
            // A 10-row bar is drawn over everything: palette index 216 (black), with a run of
            // index 255 (white) 8 * (n % 30) pixels long, for example 56 pixels for n = 7.
            if (y < 10)
                c = static_cast<uchar>(216 + (x < 8 * (n % 30) ? 39 : 0));
            line[x] = c;
        }
    }
    return picture;
}

void MakeShots(const QString& folder, int count)
{
    QDir().mkpath(folder);
    // The shots are made in parallel, and each call builds and writes only its own file.
    captures::ParallelFor(count, [&](int i) {
        // Three-digit zero padding (shot_007.png) keeps name order equal to number order below
        // 1,000 shots, and ShotFiles sorts by name.
        Screenshot(i).save(QString("%1/shot_%2.png").arg(folder).arg(i, 3, 10, QChar('0')), "PNG");
    });
}

// The screenshots: $QUORVID_ALBUM_SHOTS when set (the script makes them once), else made here.
const QString& Shots()
{
    // The temporary folder is kept for the whole process, so the screenshots made here stay on
    // disk while the benchmarks read them.
    static std::unique_ptr<QTemporaryDir> made;
    // The folder is worked out only on the first call, and later calls return the same path.
    static const QString folder = [] {
        const QString given = qEnvironmentVariable("QUORVID_ALBUM_SHOTS");
        if (!given.isEmpty())
            return given;
        made = std::make_unique<QTemporaryDir>();
        MakeShots(made->path(), kShots);
        return made->path();
    }();
    return folder;
}

QStringList ShotFiles()
{
    // Returns only the .png names, sorted by name and without the folder; ShotPaths adds the
    // folder.
    return QDir(Shots()).entryList({"*.png"}, QDir::Files, QDir::Name);
}

captures::AlbumRun Run(const QString& work, captures::AlbumPictureFormat format)
{
    captures::AlbumRun run;
    run.work_dir = work + "/";
    run.capture_folder = Shots() + "/";
    run.files = ShotFiles();
    run.title = "Benchmark";
    run.settings.kernel = 4;
    run.settings.format = format;
    run.thumbnail_kernel = 4;
    run.not_found = "not found.";
    return run;
}

void AlbumOurs(benchmark::State& state)
{
    QTemporaryDir work;
    // A style sheet is written into the work folder once, before the timed loop.
    QFile css(work.path() + "/TEMP_main_4.css");
    css.open(QIODevice::WriteOnly);
    css.write("body {}\r\n");
    css.close();
    for (auto _ : state)
    {
        // Each iteration builds a new generator and runs ClearTemp, then the thumbnails, the index
        // pages and the picture pages, in that order; range(0) sets the thread count, and 0 and 1
        // are registered.
        captures::AlbumGenerator generator(Run(work.path(), captures::AlbumPictureFormat::Gif));
        generator.SetThreads(static_cast<int>(state.range(0)));
        generator.ClearTemp();
        generator.MakeThumbnails();
        generator.WriteIndexPages();
        generator.WritePhotoPages();
    }
    // Items are screenshots, so one iteration reports 500 items, and the rates compare with the
    // tools' benchmarks.
    state.SetItemsProcessed(state.iterations() * kShots);
}

void ThumbnailsOurs(benchmark::State& state)
{
    QTemporaryDir work;
    // The argument, 0 or 1, is used directly as the picture format's enum value.
    const auto format = static_cast<captures::AlbumPictureFormat>(state.range(0));
    for (auto _ : state)
    {
        captures::AlbumGenerator generator(Run(work.path(), format));
        generator.ClearTemp();
        generator.MakeThumbnails();
    }
    state.SetItemsProcessed(state.iterations() * kShots);
}

void RunTool(benchmark::State& state, const QString& program, const QStringList& args)
{
    QProcess process;
    // The tool's error output stays visible, and its standard output is discarded.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, args);
    // Waits with no time limit; a process that does not finish or exits non-zero marks the
    // benchmark with an error naming the program.
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        state.SkipWithError((program + " failed").toStdString().c_str());
}

QStringList ShotPaths()
{
    QStringList paths;
    for (const QString& file : ShotFiles())
        paths << Shots() + "/" + file;
    return paths;
}

// The same resizes and GIF conversions with ImageMagick: thumbnails and 200% pictures.
void AlbumImageMagick(benchmark::State& state)
{
    // Only this fixed path is checked, whereas ThumbnailsVips searches PATH.
    const QString mogrify = "/usr/bin/mogrify";
    if (!QFileInfo(mogrify).isExecutable())
    {
        state.SkipWithError("ImageMagick is not installed");
        return;
    }
    const QStringList shots = ShotPaths();
    for (auto _ : state)
    {
        // Fresh output folders are made each iteration and deleted at its end, so making and
        // removing them falls inside the timed span.
        QTemporaryDir small, full;
        const QStringList common = {"-filter", "Catrom", "-dither", "FloydSteinberg",
                                    "-colors", "256",    "-format", "gif"};
        // "120x75!" forces the exact size whatever the aspect ratio; the second call makes 640 x
        // 400, twice 320 x 200, and each call covers all shots.
        RunTool(state, mogrify,
                QStringList{"-path", small.path(), "-resize", "120x75!"} + common + shots);
        RunTool(state, mogrify,
                QStringList{"-path", full.path(), "-resize", "640x400!"} + common + shots);
    }
    state.SetItemsProcessed(state.iterations() * kShots);
}

// vipsthumbnail with every file in one call; range(0) 0 PNG, 1 GIF.
void ThumbnailsVips(benchmark::State& state)
{
    const QString vipsthumbnail = QStandardPaths::findExecutable("vipsthumbnail");
    if (vipsthumbnail.isEmpty())
    {
        state.SkipWithError("libvips-tools is not installed");
        return;
    }
    const QStringList shots = ShotPaths();
    // vipsthumbnail picks the output format from the extension in the name pattern, where %s
    // stands for each input's base name.
    const QString ext = state.range(0) == 1 ? "gif" : "png";
    for (auto _ : state)
    {
        QTemporaryDir out;
        RunTool(state, vipsthumbnail,
                QStringList{"-s", "120x75!", "-o", out.path() + "/%s_small." + ext} + shots);
    }
    state.SetItemsProcessed(state.iterations() * kShots);
}

void ResampleOne(benchmark::State& state)
{
    // Uses one fixed screenshot, and range(0) is passed as the kernel, with 4 and 7 registered.
    const QImage shot = Screenshot(7);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            captures::Resample(shot, 640, 400, static_cast<int>(state.range(0))));
}

void GifOne(benchmark::State& state)
{
    // The picture is resampled once, outside the loop, so only the GIF encoding is timed.
    const QImage scaled = captures::Resample(Screenshot(7), 640, 400, 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(captures::EncodeAlbumGif(scaled));
}

// A full album run is timed once; real time is used so that work in worker threads and child
// processes counts, which the benchmark thread's CPU time would miss.
BENCHMARK(AlbumOurs)
    ->ArgName("threads")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(AlbumImageMagick)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(ThumbnailsOurs)
    ->ArgName("gif")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(ThumbnailsVips)
    ->ArgName("gif")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(ResampleOne)->ArgName("kernel")->Arg(4)->Arg(7)->Unit(benchmark::kMicrosecond);
BENCHMARK(GifOne)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // "--make-shots FOLDER": only write the screenshots, for the script to share them.
    if (argc == 3 && QByteArray(argv[1]) == "--make-shots")
    {
        MakeShots(QString::fromLocal8Bit(argv[2]), kShots);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    // Makes or finds the screenshots before any benchmark runs, so their making never falls inside
    // a timing.
    Shots();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
