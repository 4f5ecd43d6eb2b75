#pragma once

#include "harness/TestRuntime.h"
#include "icecream/model/Model.h"

namespace brenlow {

class TradingDay;

/// Someone at the controls. This one presses Start and nothing else.
class Player {
public:
    virtual ~Player() = default;

    /// The planning screens.
    virtual void plan(Model&) {}
    /// Start was refused. True when something was changed, so that it is worth pressing again.
    virtual bool economise(Model&) { return false; }
    /// The marketing mixer, as the shutter opens.
    virtual void mix(Model&) {}
    /// Every frame of the day.
    virtual void watch(const TradingDay&) {}
    /// The end-of-day panel.
    virtual void review(const Model&) {}
};

/// One unpaused frame of a trading day, as the game's frame loop runs it.
void runFrame(ManualClock& clock, TradingDay& day);

/// Plans, pays for, trades and closes today. False, with nothing traded, when the player cannot pay.
bool playDay(ManualClock& clock, Player& player, double timeScale = 1);

/// Plays the running game to its end. False when the player went broke on the way. `beforeNewDay`, when
/// given, runs just before each later day is opened.
bool playSeason(ManualClock& clock, Player& player, double timeScale = 1,
                const std::function<void()>& beforeNewDay = {});

} // namespace brenlow
