#pragma once

#include "zq/display/screenmanager/ZqAbstractScreen.h"

namespace brenlow {

class MarketingMixer;
class SimulationView;
class TradingDay;

/// The screen of one trading day. It runs every rented place, shows the primary one with its weather and a
/// clock, and holds the day while the mixer is open. It never removes itself.
class SimulationScreen : public ZqAbstractScreen {
public:
    void init() override;
    void update(double dt) override;

    /// The street is built.
    Signal<> signalReady;
    /// The last tick has passed.
    Signal<> signal_onEnd;
    /// A second of real time after that.
    Signal<> signal_onExit;

private:
    void onDispose() override;
    void buildOverlay();
    void holdForMixer(bool isOpen);
    void endDay();

    std::shared_ptr<TradingDay> _day;
    std::shared_ptr<SimulationView> _view;
    std::shared_ptr<DisplayObject> _modalBlock;
    std::shared_ptr<DisplayObject> _clockHand;
    std::shared_ptr<MarketingMixer> _mixer;
    bool _isHoldingPause = false;
};

} // namespace brenlow
