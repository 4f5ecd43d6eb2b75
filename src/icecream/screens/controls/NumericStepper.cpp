/*
 * Turns touches on two buttons into bounded steps of one number. A tap goes through `onTriggered`
 * and a hold through a timer, and both end in `press`, which moves the value, redraws and raises
 * the events. The two keys share one timer, so at most one of them repeats at a time.
 */
#include "icecream/screens/controls/NumericStepper.h"

#include "icecream/screens/controls/ArtKit.h"
#include "icecream/screens/controls/Labels.h"
#include "icecream/screens/controls/Sounds.h"
#include "platform/core/Runtime.h"
#include "platform/display/TouchEvent.h"
#include "zq/maths/Math2.h"
#include "zq/text/ZqStringUtils.h"

namespace brenlow {

namespace {

constexpr double kHoldMilliseconds = 800;
constexpr double kRepeatMilliseconds = 100;

struct KeySkins {
    SkinNames plus;
    SkinNames minus;
};

constexpr KeySkins kSideBySide{{"button_arrows_plus_off", "button_arrows_plus_over",
                                "button_arrows_plus_down", "button_arrows_plus_end"},
                               {"button_arrows_minus_off", "button_arrows_minus_over",
                                "button_arrows_minus_down", "button_arrows_minus_end"}};
constexpr KeySkins kUpright{{"button_arrows_plus_off2", "button_arrows_plus_over2",
                             "button_arrows_plus_down2", "button_arrows_plus_end2"},
                            {"button_arrows_minus2_off", "button_arrows_minus2_over",
                             "button_arrows_minus2_down", "button_arrows_minus2_end"}};

struct Look {
    const KeySkins& skins;
    Point plusAt;
    Point minusAt;
    std::string_view well;
    Point wellAt;
    LabelStyle text;
    Point textAt;
    /// The least number of digits of a whole number; none for a sum of money.
    std::optional<std::size_t> digits;
};

constexpr Color kWhite = G::TEXT_COLOR_WHITE;

// clang-format off
/// By style.
constexpr std::array<Look, 4> kLooks{{
    {kSideBySide, {65, 1}, {0, 1},  "menu_panel_02_slot3", {68, 14}, {42, 22, fonts::kDigits20, kWhite}, {26, 9}, 2},
    {kSideBySide, {71, 1}, {0, 1},  "menu_panel_02_slot2", {31, 6},  {48, 22, fonts::kDigits20, kWhite}, {29, 9}, 3},
    {kSideBySide, {82, 1}, {0, 1},  "menu_panel_02_slot4", {27, 6},  {52, 22, fonts::kDigits18, kWhite, HAlign::Right},
                                                                                                         {29, 9}, {}},
    {kUpright,    {0, 0},  {0, 49}, "menu_panel_02_slot0", {4, 27},  {25, 28, fonts::kDigits20, kWhite}, {4, 31}, 1},
}};
// clang-format on

bool isWithinReach(const DisplayObject& object) {
    // One untouchable ancestor is enough to put the object out of reach, so the walk goes up to
    // the root.
    return object.isTouchable() && (!object.parent() || isWithinReach(*object.parent()));
}

} // namespace

NumericStepper::NumericStepper(Style style, std::string audioUp, std::string audioDown)
    : _style(style),
      _plus{+1, kEventValueIncrement, std::move(audioUp)},
      _minus{-1, kEventValueDecrement, std::move(audioDown)} {
    // `kLooks` is read by the enum's value, so its rows must keep the order of `Style`.
    const Look& look = kLooks.at(style);
    const ArtKit art;
    _panelImage = addChild(art.image(look.well, look.wellAt));
    _plus.button = addChild(art.button(look.skins.plus, look.plusAt));
    _minus.button = addChild(art.button(look.skins.minus, look.minusAt));
    _valueText = addChild(makeLabel({}, look.text, look.textAt));
    _plus.button->setName("plus");
    _minus.button->setName("minus");
    listenTo(_plus);
    listenTo(_minus);
    // Comes last, since it needs the text and both buttons. The value and the lower bound are both
    // 0 at this point, so minus starts disabled.
    refreshLayout();
}

void NumericStepper::setValue(double value) {
    _value = value;
    refreshLayout();
}

void NumericStepper::setMinValue(double bound) {
    _minValue = bound;
    // Raising the bound above the value lifts the value: 3 with a new minimum of 5 becomes 5.
    setValue(std::max(_value, bound));
}

void NumericStepper::setMaxValue(double bound) {
    _maxValue = bound;
    setValue(std::min(_value, bound));
}

void NumericStepper::setEnabled(bool enabled) {
    _isEnabled = enabled;
    refreshLayout();
}

void NumericStepper::listenTo(Key& key) {
    // A hold that has already counted must not count once more when the finger is lifted.
    key.button->onTriggered(*this, [this, &key] {
        if (!key.hasRepeated)
            press(key);
    });
    key.button->addEventListener<TouchEvent>(TouchEvent::TOUCH, *this,
                                             [this, &key](TouchEvent& touch) { onTouch(key, touch); });
}

// A finger lifted from one key must not stop the repeat that a second finger has since started on
// the other, hence the check of `_repeatingKey`.
void NumericStepper::onTouch(Key& key, const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began) {
        key.hasRepeated = false;
        repeatAfter(key, kHoldMilliseconds);
    } else if (touch.phase == TouchPhase::Ended && _repeatingKey == &key) {
        stopRepeating();
    }
}

void NumericStepper::repeatAfter(Key& key, double milliseconds) {
    stopRepeating();
    _repeatingKey = &key;
    // A firing that passes the check sets the next one, so holding for a second presses at about
    // 800, 900 and 1000 milliseconds.
    _repeat = runtime().timers().setTimeout(*this, milliseconds, [this, &key] {
        // A finger that stays down while the panel stops taking touches must not go on counting.
        if (!canMove(key) || !isWithinReach(*this))
            return;
        key.hasRepeated = true;
        repeatAfter(key, kRepeatMilliseconds);
        // Comes after the next repeat is set. Should a listener disable the stepper during the
        // press, that next firing finds out and ends the chain.
        press(key);
    });
}

void NumericStepper::stopRepeating() {
    runtime().timers().cancel(_repeat);
}

bool NumericStepper::canMove(const Key& key) const {
    return _isEnabled && (key.direction > 0 ? _value < _maxValue : _value > _minValue);
}

void NumericStepper::press(const Key& key) {
    if (!key.sound.empty())
        playEffect(key.sound);
    if (canMove(key)) {
        // Two decimals keep repeated steps from gathering binary error: 0.1 + 0.2 would otherwise
        // be 0.30000000000000004. A `step` finer than a hundredth is therefore not kept.
        const double moved = Math2::roundDecimal(_value + key.direction * step, 2);
        // The last step may be a short one: 9.5 plus 1 under a maximum of 10 gives 10.
        _value = key.direction > 0 ? std::min(moved, _maxValue) : std::max(moved, _minValue);
    }
    // Redrawn before the events go out, so listeners find the text and the buttons in step with
    // the value.
    refreshLayout();
    dispatchEventWith(key.eventType);
    dispatchEventWith(kEventValueChange);
}

void NumericStepper::refreshLayout() {
    const auto& digits = kLooks.at(_style).digits;
    // A value of 7 reads 07, 007, 7.00 or 7, in the order of the styles. A fraction is cut off
    // except in the money style.
    _valueText->setText(digits ? ZqStringUtils::padScore(Math2::toInt(_value), *digits) : moneyText(_value));
    _plus.button->setEnabled(_isEnabled && _value != _maxValue);
    _minus.button->setEnabled(_isEnabled && _value != _minValue);
}

} // namespace brenlow
