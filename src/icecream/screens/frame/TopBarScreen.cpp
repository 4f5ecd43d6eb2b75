/*
 * Builds the shop front in layers and slides two of them, the shutter and the pause and forward
 * controls, in opposite phases: one is in view when the other is away. The stock counters and the
 * pause button follow the model through its signals, while presses go to the model. The controls
 * start hidden and locked, and only a finished `animateOut` unlocks them. Whoever moves the
 * shutter learns of its arrival through the two shutter signals.
 */
#include "icecream/screens/frame/TopBarScreen.h"

#include "icecream/model/Model.h"
#include "icecream/model/data/UIPositions.h"
#include "icecream/screens/controls/ArtKit.h"
#include "icecream/screens/controls/Labels.h"
#include "icecream/screens/controls/Placing.h"
#include "icecream/screens/controls/Sounds.h"
#include "platform/display/Tween.h"
#include "zq/common/ZqGlobals.h"
#include "zq/display/ZqTiledImage.h"

namespace brenlow {

namespace {

struct Counter {
    std::string_view item;
    std::string_view icon;
    std::string_view iconKey;
    std::string_view textKey;
};

// `showStock` pairs these entries with `_counters` by index, so both must keep the same order.
constexpr std::array<Counter, 4> kCounters{{
    {G::MILK, "icon_milk", "iconMilk", "txtMilk"},
    {G::EGGS, "icon_eggs", "iconEggs", "txtEggs"},
    {G::FLAVOUR, "icon_flavour", "iconFlavour", "txtFlavour"},
    {G::CONE, "icon_cones", "iconCones", "txtCones"},
}};
constexpr LabelStyle kCounterText{50, 24, fonts::kDigits18, G::TEXT_COLOR_WHITE, HAlign::Right};

constexpr SkinNames kPauseSkins{.up = "btn_game_pause_on",
                                .hover = "btn_game_pause_over",
                                .down = "btn_game_pause_down",
                                .selected = "btn_game_play_over",
                                .selectedDown = "btn_game_play_down"};
constexpr SkinNames kForwardSkins{.up = "btn_game_fwd_on",
                                  .hover = "btn_game_fwd_over",
                                  .down = "btn_game_fwd_down",
                                  .disabled = "btn_game_fwd_off",
                                  .selected = "btn_game_fwd_over",
                                  .selectedDown = "btn_game_fwd_down"};

// The shutter reaches this far past each side of the stage.
constexpr double kGrillOverhang = 25;
constexpr double kLogoDrop = 8;
constexpr double kControlsMargin = 2;
constexpr double kHiddenControlsGap = 10;

constexpr double kShutterSeconds = 1;
constexpr double kOpeningDelay = 0.2;
constexpr double kControlsInSeconds = 0.3;
constexpr double kControlsOutSeconds = 0.4;
constexpr double kShutterVolume = 0.5;

/// Ends what the object was doing, reports included, and sends it to `y`.
void slide(DisplayObject& object, double y, bool animate, TweenOptions options) {
    killTweensOf(object);
    // Without animation the object still goes through a tween, of no length, so that its
    // `onComplete` is passed on as well.
    if (!animate)
        options.duration = options.delay = 0;
    tweenTo(object, {.y = y}, std::move(options));
}

} // namespace

void TopBarScreen::init() {
    ZqAbstractScreen::init();
    const ArtKit art(G::ATLAS_UI_INGAME);
    // The shutter is added first, so it slides behind the awning, the counters and the controls.
    buildShutter(art);
    add<ZqTiledImage>(art.texture("stock_bg_top_sm"), static_cast<int>(ZqGlobals::stageWidth))
        ->setTouchable(false);
    buildCounters(art);
    buildControls(art);
    // This needs the text fields that `buildCounters` has made, since it writes to them by index.
    showStock();
    G::model->signal_onUpdate.add(this, &TopBarScreen::showStock);
    // The buttons show the day as it is, whoever paused it.
    G::model->signal_isPaused.add(*this, [this](bool isPaused) {
        _pauseButton->setSelected(isPaused);
        // Fast-forward cannot be pressed while the day is paused.
        _forwardButton->setEnabled(!isPaused);
    });
    G::model->signal_isPauseHeld.add(*this, [this](bool isHeld) { _pauseButton->setTouchable(!isHeld); });
    // The signal tells only of later changes, so a hold that is already in force is read here
    // once.
    _pauseButton->setTouchable(!G::model->isPauseHeld());
}

void TopBarScreen::onDispose() {
    signalShuttersIn.removeAll();
    signalShuttersOut.removeAll();
}

void TopBarScreen::buildShutter(const ArtKit& art) {
    _grill = add<Sprite>();
    _grill->setX(ZqGlobals::stageCenterX);
    _grill->setTouchable(false);

    // The origin is the stage's centre. On a stage 480 wide the slats would be 530 wide and start
    // at -265, which is 25 left of the edge.
    const double width = ZqGlobals::stageWidth + 2 * kGrillOverhang;
    const auto slats = _grill->addChild(art.image("stock_bg_grill_sm", {-width / 2, 0}));
    slats->setWidth(width);
    slats->setSmoothing(false);
    // Taken before the logo is added: it is the distance by which `animateOut` lifts the shutter.
    _grillHeight = slats->height();
    _grill->addChild(centredAt(art.image("brn_logo_shutter"), {0, _grillHeight / 2 + kLogoDrop}));
}

void TopBarScreen::buildCounters(const ArtKit& art) {
    const auto& at = G::pos->STOCK_BAR;
    const auto group = add<Sprite>();
    const auto plaque = group->addChild(art.image("ui_stock_counter", at["panel"]));
    // Centring goes by the plaque alone; the icons and texts are not there yet.
    group->setX(ZqGlobals::stageCenterX - plaque->width() / 2);
    group->setTouchable(false);
    for (const Counter& counter : kCounters)
        group->addChild(art.image(counter.icon, at[counter.iconKey]));
    for (const Counter& counter : kCounters)
        _counters.push_back(group->addChild(makeLabel({}, kCounterText, at[counter.textKey])));
}

void TopBarScreen::buildControls(const ArtKit& art) {
    _controls = add<Sprite>();
    _controls->addChild(art.image("ui_top_right_filler", {0, 1}));
    _pauseButton = _controls->addChild(art.button(kPauseSkins, {8, 2}));
    _pauseButton->setName("pause");
    _pauseButton->onTriggered(*this, [this] { onPausePress(); });
    _forwardButton = _controls->addChild(art.button(kForwardSkins, {46, 2}));
    _forwardButton->setName("forward");
    _forwardButton->onTriggered(*this, [this] { onForwardPress(); });
    // Width and height come from the children, so the controls can be placed only after these have
    // been added.
    _controls->setPosition(ZqGlobals::stageWidth - _controls->width() - kControlsMargin, hiddenControlsY());
    _controls->setTouchable(false);
}

double TopBarScreen::hiddenControlsY() const {
    // Controls 40 high would wait at -50, wholly above the stage with a gap of 10.
    return -_controls->height() - kHiddenControlsGap;
}

void TopBarScreen::animateIn(bool animate) {
    // Locked before the slide begins, so that no press lands on buttons that are leaving.
    lockControls();
    slide(*_controls, hiddenControlsY(), animate, {.duration = kControlsOutSeconds, .ease = ease::strongOut});
    slide(*_grill, 0, animate, {.duration = kShutterSeconds, .ease = ease::strongOut, .onComplete = [this] {
                                    signalShuttersIn.dispatch();
                                }});
    playEffect("shutter_close", kShutterVolume);
}

void TopBarScreen::animateOut(bool animate) {
    AnimationClock* clock = &GameClocks::animationClock();
    // Not before they are all there: a pause would freeze them on the way, half out of sight.
    slide(*_controls, 0, animate,
          {.duration = kControlsInSeconds, .ease = ease::cubicOut, .clock = clock, .onComplete = [this] {
               // With animation the controls take presses after 0.3 seconds, while the shutter,
               // with its delay, reports only after 1.2. A pause in between stops the shutter too,
               // as both run on the same clock.
               _controls->setTouchable(true);
           }});
    slide(*_grill, -_grillHeight, animate,
          {.duration = kShutterSeconds,
           .delay = kOpeningDelay,
           .ease = ease::cubicOut,
           .clock = clock,
           .onComplete = [this] { signalShuttersOut.dispatch(); }});
    playEffect("shutter_open", kShutterVolume);
}

void TopBarScreen::showStock() {
    for (std::size_t i = 0; i < kCounters.size(); ++i)
        _counters[i]->setText(std::to_string(G::model->shelf(kCounters[i].item).stock.count()));
}

void TopBarScreen::onPausePress() {
    // Touch is already off during a hold; this check refuses a press however it arrives.
    if (G::model->isPauseHeld())
        return;
    playEffect("menu_button_press");
    // The button's look is not set here. The listener in `init` does that when the model reports
    // the pause.
    G::model->togglePause(!G::model->isPaused());
}

void TopBarScreen::onForwardPress() {
    playEffect("menu_button_press");
    G::model->toggleTimeScale();
    // No signal is listened to for the speed, so the look is read back from the model after the
    // toggle: selected above normal speed.
    _forwardButton->setSelected(G::model->timeScale() > 1);
}

} // namespace brenlow
