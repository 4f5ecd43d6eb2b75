/*
 * Turns touches on the thumb into a selected option and keeps the thumb in step with it. A touch
 * records its grip, drags the thumb and passes the option it points at to setSelected. On each
 * frame onFrame keeps a held thumb within the track or glides a free one towards snapY, so a free
 * thumb ends up at whatever option was selected last.
 */
#include "icecream/screens/day/MixerController.h"

#include "icecream/screens/controls/ArtKit.h"
#include "icecream/screens/controls/Labels.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

#include <cmath>

namespace brenlow {

namespace {

constexpr Color kHighlightColor = 0xFFD873;
constexpr LabelStyle kOptionText{80, 20, fonts::kText10, G::TEXT_COLOR_BROWN, HAlign::Left};
constexpr double kThumbHitMargin = 10;
/// The point of the thumb that picks an option, below its top.
constexpr double kThumbPointer = 4;
constexpr double kGlidePerFrame = 0.25;

} // namespace

MixerController::MixerController(std::vector<std::string> options, const MixerLayout& layout)
    : _options(std::move(options)), _layout(layout) {
    const ArtKit art(G::ATLAS_UI_INGAME);
    const auto track = addChild(art.image("mixer_sliderbg"));
    _trackHeight = track->height();

    _thumb = addChild(art.button({.up = "mixer_slider", .down = "mixer_sliderdwn"}));
    _thumb->setName("thumb");
    _thumb->setX((track->width() - _thumb->width()) / 2);
    _thumb->setHitMargin(kThumbHitMargin);
    _thumb->addEventListener(TouchEvent::TOUCH, this, &MixerController::onThumbTouch);

    // Added before the texts, so it is drawn behind them.
    _highlight = add<Quad>(100, 16, kHighlightColor);
    _highlight->setTouchable(false);
    for (int index = 0; index < count(); ++index) {
        const Point at{layout.optionOffsetX, layout.optionOffsetY + index * _trackHeight / count()};
        _texts.push_back(addChild(makeLabel(_options[index], kOptionText, at)));
        _texts.back()->setName(concat("option_text_", index));
    }
    // Reads the first text, so the list of options must not be empty: `at` throws on a missing
    // index.
    setSelected(0, false);
    runtime().signalFrame.add(this, &MixerController::onFrame);
}

void MixerController::setSelected(int index, bool animate) {
    _selected = index;
    _highlight->setPosition(getOptionText(index).position() +
                            Point{_layout.highlightOffsetX, _layout.highlightOffsetY});
    if (!animate)
        _thumb->setY(snapY());
}

void MixerController::onThumbTouch(TouchEvent& touch) {
    const double fingerY = globalToLocal(touch.position).y;
    if (touch.phase == TouchPhase::Began) {
        _grip = fingerY - _thumb->y();
    } else if (_grip && touch.isCancelled) {
        // Lets go without picking an option or raising the event; the thumb glides back to the
        // last selection.
        _grip.reset();
    } else if (_grip && (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Ended)) {
        setSelected(optionUnderThumb(), true);
        if (touch.phase == TouchPhase::Moved)
            _thumb->setY(fingerY - *_grip);
        else
            _grip.reset();
        dispatchEventWith(Event::TRIGGERED);
    }
}

void MixerController::onFrame() {
    // A free thumb covers a quarter of the remaining way per frame: 40 away, it moves 10, then
    // 7.5.
    const double y = isDragging() ? _thumb->y() : std::lerp(_thumb->y(), snapY(), kGlidePerFrame);
    _thumb->setY(std::clamp(y, 0.0, travel()));
}

int MixerController::optionUnderThumb() const {
    // With five options on a track of 100, a thumb at 30 gives 34 * 5 / 100 + 0.5 = 2.2, so option
    // 2. Near the bottom the sum can reach 5, hence the clamp to the last index.
    const double option = std::floor((_thumb->y() + kThumbPointer) * count() / _trackHeight + 0.5);
    return static_cast<int>(std::clamp(option, 0.0, count() - 1.0));
}

} // namespace brenlow
