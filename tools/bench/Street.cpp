// The busiest street: three places, every upgrade, all staff and promotions, rain, and a crowd.

#include "harness/GameDriver.h"
#include "icecream/street/CustomerView.h"
#include "platform/sdl/SdlGraphics.h"

#include <benchmark/benchmark.h>

namespace brenlow {
namespace {

// The set-up trades on until at least this many walkers are in view.
constexpr int kWalkersInView = 40;
constexpr int kFrames = 600;

double walkersInView() {
    const auto isInView = [](const CustomerView* view) {
        // Both edges of the stage count as in view, and only x is tested.
        return view->x() >= 0 && view->x() <= mainStage().stageWidth();
    };
    return static_cast<double>(std::ranges::count_if(GameDriver::all<CustomerView>(), isInView));
}

// Sorts its own copy and takes the value at share * (size - 1), rounded down. With 600 samples,
// 0.5 gives index 299 (from 299.5) and 0.99 gives 593 (from 593.01). The list must hold at least
// one value.
double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

void BusiestStreet(benchmark::State& state) {
    GameDriver game({.screen = {}});
    game.reachMenus();
    game.planDay({G::LOCATION_TOKYO, G::LOCATION_NEW_YORK, G::LOCATION_MUMBAI}, G::WEATHER_RAIN);
    game.buyEverything();
    game.startDay();
    // Rain keeps people in, so it takes more than any real news to bring this crowd out.
    for (SimulationData& shown = *game.model().primarySimulation(); walkersInView() < kWalkersInView;
         game.advance(1000))
        shown.newsMultiplier += 0.15;
    // One draw before the loop keeps whatever only the first draw has to do out of the samples.
    game.draw().finish();

    const SystemClock real;
    DrawList list;
    std::map<std::string, std::vector<double>> samples;
    while (state.KeepRunning()) {
        // The extra drawInto() exists to be measured: it counts towards "logic" but is cut out of
        // "frame". With start 0, updated 3, listed 4 and the drawing finished at 9, logic is 4 and
        // frame is 3 - 0 + 9 - 4 = 8.
        const double start = real.now();
        game.advanceFrames();
        const double updated = real.now();
        mainStage().drawInto(list, mainStage().screenSize());
        const double listed = real.now();
        game.draw().finish();
        samples["frame"].push_back(updated - start + real.now() - listed);
        samples["logic"].push_back(listed - start);
        samples["calls"].push_back(static_cast<double>(list.batches().size()));
        samples["walkers"].push_back(walkersInView());
    }
    state.counters["walkers_median"] = percentile(samples["walkers"], 0.5);
    state.counters["update_and_list_ms_median"] = percentile(samples["logic"], 0.5);
    state.counters["draw_calls_median"] = percentile(samples["calls"], 0.5);
    // A share of 1 picks the last index, and so the largest count.
    state.counters["draw_calls_most"] = percentile(samples["calls"], 1);
    state.counters["frame_ms_p99"] = percentile(samples["frame"], 0.99);
}
// With a fixed count the library makes no trial runs to find one, each of which would gather the
// crowd again.
BENCHMARK(BusiestStreet)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

} // namespace
} // namespace brenlow
