/*
 * Drives the game through a whole season on behalf of a Player, whose callbacks make the choices.
 * playDay takes the plan, pays, trades frame by frame until the day is over and closes it;
 * playSeason repeats that and opens each next day, until the last one ends or the player cannot
 * pay. All of it works on the one Model and the shared GameClocks, so two seasons cannot run side
 * by side.
 */
#include "autoplay/Season.h"

#include "icecream/model/SavedGame.h"
#include "icecream/model/data/SavedValue.h"
#include "icecream/simulation/TradingDay.h"
#include "platform/core/Text.h"

#include <stdexcept>

namespace brenlow {

void runFrame(ManualClock& clock, TradingDay& day) {
    clock.advance(TestRuntime::kFrameMilliseconds);
    day.update(GameClocks::timeScale / GameClocks::FRAME_RATE);
    // Copied again in each frame, so that a change of speed during the day's update reaches the
    // scheduler at once.
    GameClocks::scheduler().timescale = GameClocks::timeScale;
    GameClocks::scheduler().update();
}

bool playDay(ManualClock& clock, Player& player, double timeScale) {
    Model& model = Model::inst();
    player.plan(model);
    // economise may return true only after a real change, or this would go round for ever.
    while (!model.makePayments())
        if (!player.economise(model))
            return false;

    TradingDay day;
    day.start();
    player.mix(model);
    GameClocks::timeScale = timeScale;
    while (!day.isOver()) {
        runFrame(clock, day);
        player.watch(day);
    }
    day.dispose();

    model.endDay();
    player.review(model);
    return true;
}

namespace {

/// A scripted player may only do what a player can, so the game must be able to read back what it saved.
void requireReadableSave(const Model& model) {
    const Json* save = runtime().store(Model::storeName()).get("save");
    if (!save)
        return;
    // A copy takes what is read back, which leaves the running game's variables as they are.
    GameVars untouched = model.vars();
    try {
        SavedGame::dataFromObject(*save, untouched);
    } catch (const DamagedSave& damage) {
        throw std::logic_error(
            concat("The game refuses its own save of day ", model.currentDay(), ": ", damage.what()));
    }
}

} // namespace

bool playSeason(ManualClock& clock, Player& player, double timeScale,
                const std::function<void()>& beforeNewDay) {
    Model& model = Model::inst();
    while (playDay(clock, player, timeScale)) {
        // Days count from 0: of 30 days, day 29 is the last.
        if (model.currentDay() + 1 >= model.totalDays()) {
            model.finalReport();
            model.endGame();
            requireReadableSave(model);
            return true;
        }
        if (beforeNewDay)
            beforeNewDay();
        model.startNewDay();
        requireReadableSave(model);
    }
    return false;
}

} // namespace brenlow
