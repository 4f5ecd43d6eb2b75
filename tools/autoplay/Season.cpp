#include "autoplay/Season.h"

#include "icecream/simulation/TradingDay.h"

namespace brenlow {

void runFrame(ManualClock& clock, TradingDay& day) {
    clock.advance(TestRuntime::kFrameMilliseconds);
    day.update(GameClocks::timeScale / GameClocks::FRAME_RATE);
    GameClocks::scheduler().timescale = GameClocks::timeScale;
    GameClocks::scheduler().update();
}

bool playDay(ManualClock& clock, Player& player, double timeScale) {
    Model& model = Model::inst();
    player.plan(model);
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

bool playSeason(ManualClock& clock, Player& player, double timeScale,
                const std::function<void()>& beforeNewDay) {
    Model& model = Model::inst();
    while (playDay(clock, player, timeScale)) {
        if (model.currentDay() + 1 >= model.totalDays()) {
            model.finalReport();
            model.endGame();
            return true;
        }
        if (beforeNewDay)
            beforeNewDay();
        model.startNewDay();
    }
    return false;
}

} // namespace brenlow
