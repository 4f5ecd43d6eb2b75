/*
 * Builds grey controls out of plain quads and text fields. Scrolling runs through a chain of
 * calls: `ScrollPane::update` measures the content and gives both bars their range, `setRange`
 * ends in `setValue`, and that calls back into `ScrollPane::scroll`, which moves the content. A
 * drag on a bar joins the same chain at `setValue`.
 */
#include "zq/debug/kit/Kit.h"

#include "platform/display/BitmapFont.h"

namespace brenlow::kit {

namespace {

constexpr Color kInk = 0x666666;
constexpr Color kTrack = 0xCCCCCC;
constexpr Color kPanel = 0xF3F3F3;
constexpr Color kFace = 0xE0E0E0;
constexpr Color kPaper = 0xFFFFFF;
constexpr double kLightSize = 10;

void addCaption(Sprite& holder, const Rect& box, std::string_view text, HAlign align) {
    TextFormat format = textFormat(kInk, align);
    format.vAlign = VAlign::Center;
    holder.add<TextField>(box.width, box.height, text, format)->setPosition(box.x, box.y);
}

} // namespace

TextFormat textFormat(Color color, HAlign align) {
    return {.font = FontRegistry::inst().smallest(), .size = 10, .color = color, .hAlign = align};
}

PushButton::PushButton(double width, double height, std::string_view caption, std::function<void()> onClick) {
    add<Quad>(width, height, kTrack);
    add<Quad>(width - 2, height - 2, kPanel)->setPosition(1, 1);
    addCaption(*this, {0, 0, width, height}, caption, HAlign::Center);
    setUseHandCursor(true);
    addEventListener<TouchEvent>(TouchEvent::TOUCH, *this,
                                 [this, onClick = std::move(onClick)](TouchEvent& touch) {
                                     // A release counts only over the button, so a press can be
                                     // called off by sliding away first.
                                     if (touch.phase == TouchPhase::Ended && !touch.isCancelled &&
                                         stageBounds().contains(touch.position))
                                         onClick();
                                 });
}

IndicatorLight::IndicatorLight(Color color) : Quad(kLightSize, kLightSize, color) {}

void IndicatorLight::flash(double intervalMilliseconds) {
    // One timer at a time: two would both toggle the visibility and upset the blinking.
    stopFlashing();
    _flashing = runtime().timers().setInterval(*this, intervalMilliseconds, Timers::kForever,
                                               [this] { setVisible(!isVisible()); });
}

void IndicatorLight::stopFlashing() {
    // The exchange also turns `isFlashing` false. The timer may have stopped while the light was
    // hidden, so it is shown again afterwards.
    runtime().timers().cancel(std::exchange(_flashing, kNoTimer));
    setVisible(true);
}

Window::Window(double width, double height, std::string_view title)
    : _height(height), _content(add<Sprite>()), _titleBar(add<Sprite>()) {
    constexpr double kButtonSize = 12;
    // (20 - 12) / 2 = 4 on each side, so the button ends at 16 and the title starts 10 further on.
    constexpr double kButtonMargin = (kTitleHeight - kButtonSize) / 2;
    constexpr double kTitleLeft = 26;

    _content->setY(kTitleHeight);
    _content->add<Quad>(width, height - kTitleHeight, kPanel);
    _titleBar->add<Quad>(width, kTitleHeight, kFace);
    _titleBar->add<PushButton>(kButtonSize, kButtonSize, "-", [this] { setMinimized(!isMinimized()); })
        ->setPosition(kButtonMargin, kButtonMargin);
    addCaption(*_titleBar, {kTitleLeft, 0, width - kTitleLeft, kTitleHeight}, title, HAlign::Left);
}

void Window::setMinimized(bool minimized) {
    // `isMinimized` and `height` read this visibility, so it has to change before listeners hear
    // of `RESIZE`.
    _content->setVisible(!minimized);
    dispatchEventWith(RESIZE);
}

ScrollBar::ScrollBar(bool isVertical, std::function<void()> onChange)
    : _isVertical(isVertical),
      _onChange(std::move(onChange)),
      _track(add<Quad>(kThickness, kThickness, kTrack)),
      _thumb(add<Quad>(kThickness, kThickness, kInk)) {
    addEventListener(TouchEvent::TOUCH, this, &ScrollBar::onTouch);
}

void ScrollBar::setRange(double shown, double total) {
    _shown = shown;
    // Never below `shown`, so the thumb is at most as long as the track. With 100 of 400 in view
    // it is 100 * 100 / 400 = 25 long and the maximum is 300.
    _total = std::max(shown, total);
    const auto setLength = _isVertical ? &DisplayObject::setHeight : &DisplayObject::setWidth;
    std::invoke(setLength, _track, shown);
    std::invoke(setLength, _thumb, shown * shown / _total);
    // The old value may lie beyond the new maximum; this clamps it and places the thumb anew.
    setValue(_value);
}

void ScrollBar::setValue(double value) {
    _value = std::clamp(value, 0.0, maximum());
    const double along = _value * _shown / _total;
    _thumb->setPosition(_isVertical ? Point{0, along} : Point{along, 0});
    // Called even when the value stays the same, so a callback that itself calls `setValue` would
    // recurse without end.
    _onChange();
}

void ScrollBar::onTouch(TouchEvent& touch) {
    if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Moved)
        return;
    const Point at = globalToLocal(touch.position);
    // Centres the thumb on the pointer: with 100 of 400 in view, a touch at 50 gives 50 * 4 - 50 =
    // 150, which puts the thumb at 37.5 to 62.5.
    setValue((_isVertical ? at.y : at.x) * _total / _shown - _shown / 2);
}

// `scroll` reads both bars, so no range or value may be set until both exist; that is why `update`
// comes last.
ScrollPane::ScrollPane() : _paper(add<Quad>(100, 100, kPaper)), _content(add<Sprite>()) {
    _vScrollbar = add<ScrollBar>(true, [this] { scroll(); });
    _hScrollbar = add<ScrollBar>(false, [this] { scroll(); });
    update();
}

void ScrollPane::setSize(double width, double height) {
    _paper->setWidth(width);
    _paper->setHeight(height);
    update();
}

void ScrollPane::update() {
    const Rect view = _paper->bounds();
    const Rect extent = _content->localBounds();
    setClipRect(view);
    _vScrollbar->setX(view.width - ScrollBar::kThickness);
    _vScrollbar->setRange(view.height, extent.bottom());
    _hScrollbar->setY(view.height - ScrollBar::kThickness);
    _hScrollbar->setRange(view.width, extent.right());
    // `setAutoHideScrollBar` only stores its flag, which takes effect here at the next `update`.
    for (const auto& bar : {_vScrollbar, _hScrollbar})
        bar->setVisible(!_autoHides || bar->maximum() > 0);
}

void ScrollPane::scroll() {
    _content->setPosition(-_hScrollbar->value(), -_vScrollbar->value());
}

} // namespace brenlow::kit
