// The app as a whole: loading, launch, memory, growth over a season, and rest.

#include "harness/GameDriver.h"
#include "icecream/services/AssetLoader.h"
#include "platform/sdl/SdlGraphics.h"
#include "zq/loading/ZqAssetManager.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace brenlow {
namespace {

constexpr double kLargestScale = 2;

// Runs the helper program in a process of its own and takes the first number that it prints. The
// pointer's deleter is pclose(), which waits for the helper to end, also when an exception is
// thrown.
double probe(std::string_view name) {
    const std::string command = concat("'", (buildFolder() / "bench-probe").string(), "' ", name);
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    double figure = 0;
    if (!output || std::fscanf(output.get(), "%lf", &figure) != 1)
        throw std::runtime_error(command + " gave no figure");
    return figure;
}

/// Reports the work that `start` sets off, plus the waits between items that the manual clock skips.
void timeLoad(benchmark::State& state, TestRuntime& run, AssetLoader& loader,
              const std::function<void()>& start) {
    // Serves as the flag that ends the loop: the completion signal expires it. The listener is
    // added before start() runs, so a load that completes at once is noticed too.
    Owner watch;
    loader.signalComplete.add(watch, [&watch] { watch.expire(); });
    const SystemClock real;
    const double waitsBefore = run.clock.now();
    // Nothing else moves the manual clock here, and the loop has no limit of its own, so a load
    // that never signals completion keeps it going.
    for (start(); !watch.hasExpired();)
        run.advance(1);
    // Both clocks count milliseconds and the benchmark wants seconds: 300 real ones and 50 skipped
    // ones make 0.35.
    state.SetIterationTime((real.now() + run.clock.now() - waitsBefore) / 1000);
}

void InitialLoad(benchmark::State& state) {
    // A new runtime and loader for each round keep one load from profiting from the last.
    while (state.KeepRunning()) {
        TestRuntime run;
        runtime().install<GraphicsDevice>(std::make_shared<SdlGraphics>());
        ZqAssetManager::inst().init(kLargestScale);
        AssetLoader loader;
        timeLoad(state, run, loader, [&] { loader.loadInitialAssets(kLargestScale); });
    }
}
BENCHMARK(InitialLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

/// Tokyo has the largest atlas.
void PlaceLoad(benchmark::State& state) {
    // The game is brought to the menus once, outside the measured time.
    GameDriver game({.screen = {}});
    game.reachMenus();
    while (state.KeepRunning()) {
        timeLoad(state, game, *G::assetLoader, [] { G::assetLoader->loadLocation(G::LOCATION_TOKYO); });
        // Without the atlas being dropped, the next round would find it loaded already. The manual
        // time leaves this step out.
        G::assetManager->disposeTextureAtlas(G::LOCATION_TOKYO, false);
    }
}
BENCHMARK(PlaceLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

/// From starting the process, the splash's second of fades included.
void LaunchToTitle(benchmark::State& state) {
    while (state.KeepRunning()) {
        // Start and end are taken in different processes, so both have to be wall-clock times
        // since the epoch; the probe's figure is the end.
        const auto start = static_cast<double>(SystemClock().epochMilliseconds());
        state.SetIterationTime((probe("launch") - start) / 1000);
    }
}
BENCHMARK(LaunchToTitle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void PeakMemory(benchmark::State& state) {
    while (state.KeepRunning()) {
        // The empty window is the baseline, so the second counter shows what the game itself adds.
        const double empty = state.counters["empty_window_MB"] = probe("empty-window");
        state.counters["game_above_it_MB"] = probe("game") - empty;
    }
}
BENCHMARK(PeakMemory)->Unit(benchmark::kSecond)->Iterations(1);

void Minimised(benchmark::State& state) {
    while (state.KeepRunning())
        state.counters["per_cent_of_a_core"] = probe("minimised");
}
BENCHMARK(Minimised)->Unit(benchmark::kSecond)->Iterations(1);

/// What the app holds on a morning.
std::map<std::string, double> holdings() {
    const std::vector<DisplayObject*> objects = GameDriver::all<DisplayObject>();
    const Model& model = GameDriver::model();
    // Timers count as listeners here, and the display objects' own listeners are added below, so
    // one figure shows whether any of them pile up.
    std::size_t listeners =
        model.signal_onUpdate.numListeners() + model.signal_isPaused.numListeners() +
        model.signal_onAdjustTimeScale.numListeners() + model.signal_onStockCostUpdate.numListeners() +
        runtime().signalFrame.numListeners() + runtime().signalServe.numListeners() +
        runtime().timers().size() + runtime().realTime().size() + GameClocks::animationClock().size();
    for (const DisplayObject* object : objects)
        listeners += object->numEventListeners();
    // uordblks counts the bytes in use in malloc's arenas; large blocks that malloc maps
    // separately are not in it.
    return {{"heap_KB", mallinfo2().uordblks / 1024},
            {"display_objects", objects.size()},
            {"listeners", listeners}};
}

/// From the fifth morning to the last. The heap gains the days' records, in the model and in the store.
void GrowthOverASeason(benchmark::State& state) {
    // Days count from 0, so 4 is the fifth.
    constexpr int kFifthDay = 4;
    while (state.KeepRunning()) {
        GameDriver game;
        game.reachMenus();
        std::map<std::string, double> early;
        // Stops before the last day is played, so the final holdings are also those of a morning.
        // A season of 10 days plays 9.
        for (int day = 0; day + 1 < game.model().totalDays(); ++day) {
            // Taken before the day is played, to compare a morning with a morning.
            if (day == kFifthDay)
                early = holdings();
            game.playDay();
        }
        // Each counter is the growth since the fifth morning. In a season of fewer than six days
        // no early figures are taken, and the subtraction is from 0.
        for (const auto& [name, amount] : holdings())
            state.counters[name] = amount - early[name];
    }
}
BENCHMARK(GrowthOverASeason)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace brenlow
