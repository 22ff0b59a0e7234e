// The cost of the level tools on a run of Prince of Persia: loading, tweaking and saving a level
// set, and generating a random tournament from room pieces.
#include "levels/demo_levels.h"
#include "levels/random_tourna.h"
#include "levels/tweak.h"

#include "platform/random.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_TweakApply(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString root = dir.path() + "/";
    levels::MakeDemoLevelSet().Save(root + "mine.dat");
    levels::TTweakSetup setup;
    setup.Kind = "CUSTOM";
    setup.SetDir = root;
    setup.CustomDir = root;
    setup.CustomFile = "mine.dat";
    setup.Deco = setup.Confuser = setup.Spikes = setup.Mirroring = 1;
    setup.Kid = setup.Guard = setup.Potion = 1;
    levels::TTweak tweak;
    tweak.Setup(setup);
    for (auto _ : state)
    {
        platform::RandSeed = 1;
        tweak.Apply(state::TMirrorOptions{});
    }
}
BENCHMARK(BM_TweakApply)->Unit(benchmark::kMillisecond);

void BM_RandomTournaGenerate(benchmark::State& state)
{
    QTemporaryDir dir;
    levels::WriteDemoTournament(dir.path() + "/rand_tourna_new");
    levels::TRandomTourna tourna;
    for (auto _ : state)
    {
        platform::RandSeed = 1;
        const levels::TGenerateResult result = tourna.Generate(dir.path() + "/");
        if (!result.Ok)
            state.SkipWithError(result.Message.toStdString().c_str());
    }
}
BENCHMARK(BM_RandomTournaGenerate)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
