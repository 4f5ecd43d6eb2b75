#pragma once

#include "platform/core/Timers.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

/// Plain grey controls for developers' windows. They need no art, and write in the smallest font there is.
namespace brenlow::kit {

TextFormat textFormat(Color color, HAlign align = HAlign::Left);

class PushButton : public Sprite {
public:
    PushButton(double width, double height, std::string_view caption, std::function<void()> onClick);
};

class IndicatorLight : public Quad {
public:
    explicit IndicatorLight(Color color);

    /// Blinks until `stopFlashing`.
    void flash(double intervalMilliseconds);
    void stopFlashing();
    bool isFlashing() const { return _flashing != kNoTimer; }

private:
    TimerId _flashing = kNoTimer;
};

/// A title bar with a minimise button, above a content area. It raises `RESIZE` when its height changes.
class Window : public Sprite {
public:
    static constexpr std::string_view RESIZE = "resize";
    static constexpr double kTitleHeight = 20;

    Window(double width, double height, std::string_view title);

    Sprite& titleBar() const { return *_titleBar; }
    Sprite& content() const { return *_content; }
    bool isMinimized() const { return !_content->isVisible(); }
    void setMinimized(bool minimized);
    double height() const override { return isMinimized() ? kTitleHeight : _height; }

private:
    double _height;
    std::shared_ptr<Sprite> _content;
    std::shared_ptr<Sprite> _titleBar;
};

/// A track whose thumb is dragged. Its value runs from 0 to the maximum.
class ScrollBar : public Sprite {
public:
    static constexpr double kThickness = 10;

    ScrollBar(bool isVertical, std::function<void()> onChange);

    /// `shown` of `total` is in view.
    void setRange(double shown, double total);
    double maximum() const { return std::max(0.0, _total - _shown); }
    double value() const { return _value; }
    void setValue(double value);

private:
    void onTouch(TouchEvent& touch);

    bool _isVertical;
    std::function<void()> _onChange;
    std::shared_ptr<Quad> _track;
    std::shared_ptr<Quad> _thumb;
    double _shown = 1;
    double _total = 1;
    double _value = 0;
};

/// Shows part of its content, with scroll bars.
class ScrollPane : public Sprite {
public:
    ScrollPane();

    Sprite& content() const { return *_content; }
    void setSize(double width, double height);
    /// Hides a scroll bar that has nothing to scroll.
    void setAutoHideScrollBar(bool autoHide) { _autoHides = autoHide; }
    /// Measures the content anew.
    void update();

protected:
    std::shared_ptr<ScrollBar> _vScrollbar;
    std::shared_ptr<ScrollBar> _hScrollbar;

private:
    void scroll();

    std::shared_ptr<Quad> _paper;
    std::shared_ptr<Sprite> _content;
    bool _autoHides = false;
};

} // namespace brenlow::kit
