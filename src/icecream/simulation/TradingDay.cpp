/*
 * Runs one engine for each of today's records and one clock for them all. The engines' updates and
 * sounds are passed on through the day's own signals, so a listener need not know the places. The
 * clock is a chain of one-second timeouts on the same scheduler as the engines, and its last tick
 * stops them all.
 */
#include "icecream/simulation/TradingDay.h"

#include "icecream/model/Model.h"

namespace brenlow {

TradingDay::TradingDay(StageSize stage) : _timeLeft(Model::inst().dayDuration()) {
    const Model& model = Model::inst();
    // Engines are kept in the order of the model's records, which lets `primary` use the model's
    // index directly.
    for (int index = 0; index < model.getSimulationCount(model.currentDay()); ++index) {
        auto simulation =
            std::make_unique<Simulation>(model.getSimulationData(model.currentDay(), index), stage);
        simulation->signal_onUpdate.add(*this,
                                        [this](SimulationData& data) { signal_onUpdate.dispatch(data); });
        simulation->signal_onSound.add(*this,
                                       [this](const std::string& name) { signal_onSound.dispatch(name); });
        _simulations.push_back(std::move(simulation));
    }
}

void TradingDay::start() {
    for (const auto& simulation : _simulations)
        simulation->start();
    Model::inst().resetTimeScale();
    scheduleTick();
}

void TradingDay::update(double dt) {
    for (const auto& simulation : _simulations)
        simulation->update(dt);
}

void TradingDay::dispose() {
    expire();
    for (const auto& simulation : _simulations)
        simulation->dispose();
}

Simulation& TradingDay::primary() const {
    return *_simulations.at(Model::inst().primarySimulationIndex());
}

void TradingDay::scheduleTick() {
    GameClocks::scheduler().scheduleTimeout(*this, stepDuration(1), [this] { tick(); });
}

void TradingDay::tick() {
    // A day of 60 seconds takes 60 ticks: the last brings the count to 0 and ends the day.
    if (--_timeLeft > 0)
        scheduleTick();
    else
        end();
}

void TradingDay::end() {
    _isOver = true;
    // The engines are told first. Clearing the scheduler then drops their pending steps, so a
    // serving under way never becomes a sale.
    for (const auto& simulation : _simulations)
        simulation->end();
    GameClocks::isPaused = false;
    Model::inst().resetTimeScale();
    GameClocks::scheduler().unscheduleAllTimeouts();
    signal_onEnd.dispatch();
}

} // namespace brenlow
