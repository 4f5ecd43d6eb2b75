/*
 * Runs a trading day and lays the street view, the clock and the mixer over one another. Each
 * update advances the day first, then the view and the clock hand. The mixer's two events reach
 * holdForMixer, which holds the day and dims the street together. When the day ends, the mixer is
 * shut, signal_onEnd goes out at once and signal_onExit follows after a delay.
 */
#include "icecream/screens/day/SimulationScreen.h"

#include "icecream/model/Model.h"
#include "icecream/screens/controls/ArtKit.h"
#include "icecream/screens/controls/Placing.h"
#include "icecream/screens/controls/Sounds.h"
#include "icecream/screens/controls/Weather.h"
#include "icecream/screens/day/MarketingMixer.h"
#include "icecream/simulation/TradingDay.h"
#include "icecream/street/SimulationView.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"
#include "zq/common/ZqGlobals.h"

#include <algorithm>

namespace brenlow {

namespace {

constexpr Point kWeatherTop{25, 40};
constexpr Point kClockCentre{25, 80};
constexpr double kMixerGap = 2;

constexpr double kDimmedAlpha = 0.7;
constexpr double kDimSeconds = 0.5;
constexpr double kUndimSeconds = 0.2;
constexpr double kExitDelayMilliseconds = 1000;

} // namespace

void SimulationScreen::init() {
    ZqAbstractScreen::init();
    _day = std::make_shared<TradingDay>(
        StageSize{static_cast<int>(ZqGlobals::stageWidth), static_cast<int>(ZqGlobals::stageHeight)});
    _day->signal_onSound.add(*this, [](const std::string& name) { playEffect(name); });
    _day->signal_onEnd.add(this, &SimulationScreen::endDay);

    _view = add<SimulationView>(_day->primary());
    // Connected before init, so that a signal raised during init is heard too.
    _view->signalReady.add(*this, [this] { signalReady.dispatch(); });
    _view->init();
    _day->start();

    // Comes after the view, so the overlay lies above the street, and before the next line, which
    // needs the mixer made here.
    buildOverlay();
    _day->signal_onUpdate.add(_mixer.get(), &MarketingMixer::refreshLayout);
}

void SimulationScreen::update(double dt) {
    _day->update(dt);
    _view->update(dt);
    // The hand turns back from a full turn to none: with half the day left it stands at pi.
    if (_day->timeLeft() > 0)
        _clockHand->setRotation(2 * std::numbers::pi * _day->timeLeft() / G::model->dayDuration());
}

void SimulationScreen::onDispose() {
    // A screen taken down under its open mixer must not leave the next day held still.
    if (std::exchange(_isHoldingPause, false))
        G::model->holdPause(false);
    // There is no day yet if the screen is disposed of before init.
    if (_day)
        _day->dispose();
    signalReady.removeAll();
    signal_onEnd.removeAll();
    signal_onExit.removeAll();
}

void SimulationScreen::buildOverlay() {
    // Added ahead of the weather, clock and mixer, so it dims the street but not them.
    _modalBlock = add<Quad>(ZqGlobals::stageWidth, ZqGlobals::stageHeight, 0x000000);
    _modalBlock->setAlpha(0);
    _modalBlock->setTouchable(false);

    const ArtKit art(G::ATLAS_UI_INGAME);
    const std::string& weather = G::model->primarySimulation()->location->weather->name;
    const auto badge = addChild(art.image(weatherPicture(weather, "weather_icons_large_"), kWeatherTop));
    badge->alignPivot(0.5, 0);
    const auto dial = addChild(centredAt(art.image("timer_icon_bg"), kClockCentre));
    _clockHand = addChild(centredAt(art.image("timer_hand"), kClockCentre));

    // Open, the mixer's first tab rises to the height of the clock: on a stage too narrow to centre the mixer
    // beside the clock and the weather, it stands to their right.
    _mixer = add<MarketingMixer>();
    const double besideClock = std::max(badge->bounds().right(), dial->bounds().right()) + kMixerGap;
    const double centred = ZqGlobals::stageCenterX - _mixer->width() / 2;
    // The stage's right edge wins over the clock. With a mixer 400 wide and besideClock at 47, a
    // stage of 480 gives max(40, 47) = 47, within the limit of 80; a stage of 440 has a limit of
    // 40, so the mixer stands at 40.
    _mixer->setPosition(
        std::trunc(std::min(std::max(centred, besideClock), ZqGlobals::stageWidth - _mixer->width())),
        std::trunc(ZqGlobals::stageHeight));
    _mixer->addEventListener(MarketingMixer::kEventMixerShown, *this, [this] { holdForMixer(true); });
    _mixer->addEventListener(MarketingMixer::kEventMixerHidden, *this, [this] { holdForMixer(false); });
}

void SimulationScreen::holdForMixer(bool isOpen) {
    // Remembered so that onDispose knows whether there is a hold to release.
    _isHoldingPause = isOpen;
    G::model->holdPause(isOpen);
    tweenTo(*_modalBlock, {.alpha = isOpen ? kDimmedAlpha : 0},
            {.duration = isOpen ? kDimSeconds : kUndimSeconds, .ease = ease::strongOut});
}

void SimulationScreen::endDay() {
    // The pause button can let the day run out under an open mixer.
    _mixer->hide(true);
    // Keeps the player from opening it again before the exit.
    _mixer->setTouchable(false);
    signal_onEnd.dispatch();
    runtime().timers().setTimeout(*this, kExitDelayMilliseconds, [this] { signal_onExit.dispatch(); });
}

} // namespace brenlow
