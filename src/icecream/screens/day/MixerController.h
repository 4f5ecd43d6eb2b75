#pragma once

#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace brenlow {

/// Where a slider's texts stand, and its highlight as seen from the selected text.
struct MixerLayout {
    double optionOffsetX = 30;
    double optionOffsetY = 0;
    double highlightOffsetX = -4;
    double highlightOffsetY = -2;
};

/// An upright slider that snaps to one of a list of texts. It raises `Event::TRIGGERED` on every move of its
/// thumb and when that is let go. The thumb glides on every drawn frame, paused or not.
class MixerController : public Sprite {
public:
    explicit MixerController(std::vector<std::string> options, const MixerLayout& layout = {});

    const std::vector<std::string>& options() const { return _options; }
    TextField& getOptionText(int index) const { return *_texts.at(index); }
    int selected() const { return _selected; }
    /// Raises no event.
    void setSelected(int index, bool animate);
    bool isDragging() const { return _grip.has_value(); }

    double highlightWidth() const { return _highlight->width(); }
    double highlightHeight() const { return _highlight->height(); }
    void setHighlightWidth(double width) { _highlight->setWidth(width); }
    void setHighlightHeight(double height) { _highlight->setHeight(height); }

private:
    void onThumbTouch(TouchEvent& touch);
    void onFrame();
    int count() const { return static_cast<int>(_options.size()); }
    double travel() const { return _trackHeight - _thumb->height(); }
    double snapY() const { return _selected * travel() / std::max(1, count() - 1); }
    int optionUnderThumb() const;

    std::vector<std::string> _options;
    MixerLayout _layout;
    double _trackHeight;
    std::shared_ptr<Button> _thumb;
    std::shared_ptr<Quad> _highlight;
    std::vector<std::shared_ptr<TextField>> _texts;
    int _selected = 0;
    /// How far below the thumb's top the finger holds it.
    std::optional<double> _grip;
};

} // namespace brenlow
