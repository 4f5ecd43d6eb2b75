#pragma once

#include "icecream/simulation/Simulation.h"

namespace brenlow {

/// Today's trade at every rented place, and the clock that ends it. It needs no window: whoever runs it calls
/// `update` and then the scheduler's on every unpaused frame.
class TradingDay : public Owner {
public:
    /// Builds the engines, so that a view can listen to one before it starts. The day must have been paid
    /// for.
    explicit TradingDay(StageSize stage = {});

    /// Starts every engine and the clock, at normal speed.
    void start();
    /// Also after the end, so that the street empties by itself.
    void update(double dt);
    void dispose();

    /// The engine of the primary place.
    Simulation& primary() const;
    /// The seconds still to come, counted down in whole ticks.
    int timeLeft() const { return _timeLeft; }
    bool isOver() const { return _isOver; }

    /// The engines' signals of these names, from every place.
    Signal<SimulationData&> signal_onUpdate;
    Signal<const std::string&> signal_onSound;
    /// After the last tick. Trade has stopped, the scheduler is clear, and the game is unpaused at normal
    /// speed.
    Signal<> signal_onEnd;

private:
    void scheduleTick();
    void tick();
    void end();

    std::vector<std::unique_ptr<Simulation>> _simulations;
    int _timeLeft;
    bool _isOver = false;
};

} // namespace brenlow
