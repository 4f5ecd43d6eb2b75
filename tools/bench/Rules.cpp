/*
 * Times three jobs: playing a whole season, turning the finished game into save text, and reading
 * such text back into data. The two save benchmarks play their season before the first
 * KeepRunning(), which starts the clock, so only the save work is measured. The first benchmark
 * builds a new PlayedGame in each pass, so its figure includes loading the built-in data.
 */
#include "autoplay/SkilledPlayer.h"
#include "icecream/model/SavedGame.h"
#include "icecream/model/data/BuiltInData.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace brenlow {
namespace {

/// A season at three places and normal speed, with its daily saves and the player's own thinking.
struct PlayedGame : TestRuntime {
    PlayedGame() {
        model.startGame();
        SkilledPlayer player;
        playSeason(clock, player);
    }

    // Bound before the constructor's body runs, so startGame() already has its model.
    Model& model = loadBuiltInData();
};

void wholeGame(benchmark::State& state) {
    while (state.KeepRunning())
        benchmark::DoNotOptimize(PlayedGame().model.balance());
}

void buildLastSave(benchmark::State& state) {
    const PlayedGame game;
    while (state.KeepRunning())
        benchmark::DoNotOptimize(writeJson(game.model.snapshot().toObject()));
}

void readLastSave(benchmark::State& state) {
    const PlayedGame game;
    const std::string text = writeJson(game.model.snapshot().toObject());
    // The settings are parsed once, outside the timed loop.
    GameVars vars;
    vars.setVars(embedded::settingCSV());
    while (state.KeepRunning())
        benchmark::DoNotOptimize(SavedGame::dataFromObject(parseJson(text), vars));
}

BENCHMARK(wholeGame)->Unit(benchmark::kMillisecond);
BENCHMARK(buildLastSave)->Unit(benchmark::kMillisecond);
BENCHMARK(readLastSave)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brenlow
