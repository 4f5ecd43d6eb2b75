#pragma once

#include "platform/core/Timers.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"

#include <limits>

namespace brenlow {

/// A number between a minus and a plus button, which repeat while they are held.
class NumericStepper : public Sprite {
public:
    enum Style { kStyleHorizontal, kStyleHorizontalWide, kStyleHorizontalDecimal, kStyleVertical };

    // Every press raises one of the first two and then the third, also when the value stays.
    static constexpr std::string_view kEventValueIncrement = "event_value_increment";
    static constexpr std::string_view kEventValueDecrement = "event_value_decrement";
    static constexpr std::string_view kEventValueChange = "event_value_change";

    explicit NumericStepper(Style style = kStyleHorizontal, std::string audioUp = {},
                            std::string audioDown = {});

    double value() const { return _value; }
    /// Is not held to the bounds. No setter raises an event.
    void setValue(double value);
    double minValue() const { return _minValue; }
    /// Brings the value within the new bound.
    void setMinValue(double bound);
    double maxValue() const { return _maxValue; }
    void setMaxValue(double bound);
    /// A disabled stepper only shows its value.
    void setEnabled(bool enabled);

    Style style() const { return _style; }
    Button& incrementButton() const { return *_plus.button; }
    Button& decrementButton() const { return *_minus.button; }
    Image& panelImage() const { return *_panelImage; }
    TextField& valueText() const { return *_valueText; }

    double step = 1;
    /// For the owner to tell its steppers apart.
    int tag = 0;

private:
    struct Key {
        int direction;
        std::string_view eventType;
        std::string sound;
        std::shared_ptr<Button> button;
        /// Whether the touch now on it has repeated, so that lifting the finger is not one more press.
        bool hasRepeated = false;
    };

    void listenTo(Key& key);
    void onTouch(Key& key, const TouchEvent& touch);
    void repeatAfter(Key& key, double milliseconds);
    void stopRepeating();
    bool canMove(const Key& key) const;
    void press(const Key& key);
    void refreshLayout();

    Style _style;
    double _value = 0;
    double _minValue = 0;
    double _maxValue = std::numeric_limits<double>::max();
    bool _isEnabled = true;
    Key _plus;
    Key _minus;
    std::shared_ptr<Image> _panelImage;
    std::shared_ptr<TextField> _valueText;
    TimerId _repeat = kNoTimer;
    const Key* _repeatingKey = nullptr;
};

} // namespace brenlow
