#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"

namespace brenlow {

/// A skin left null falls back: the selected ones to `selected`, and that and all others to `up`.
struct ButtonSkins {
    Texture up;
    Texture hover;
    Texture down;
    Texture disabled;
    Texture selected;
    Texture selectedHover;
    Texture selectedDown;
};

/// Raises `Event::TRIGGERED` when a touch that began on it ends on it. It is as large as its skin.
class Button : public Sprite {
public:
    explicit Button(ButtonSkins skins);

    void setSkins(ButtonSkins skins);
    const Texture& currentSkin() const { return _skin->texture(); }

    /// A disabled button still keeps touches from what lies beneath it.
    bool isEnabled() const { return _isEnabled; }
    void setEnabled(bool enabled);
    bool isSelected() const { return _isSelected; }
    void setSelected(bool selected);
    bool isPressed() const { return _state == State::Down; }

    /// Holds icons and captions, above the skin. It sinks by the press depth whenever the down skin shows.
    Sprite& face() const { return *_face; }
    void setPressDepth(double depth);
    /// Takes touches this far beyond the skin, for a control that is smaller than a fingertip.
    void setHitMargin(double margin) { _hitMargin = margin; }

    /// `handler` takes nothing, or the `Event&`.
    template <class Handler>
    void onTriggered(const Owner& owner, Handler handler) {
        addEventListener(Event::TRIGGERED, owner, std::move(handler));
    }

    bool showsHandCursor() const override { return _isEnabled && Sprite::showsHandCursor(); }

protected:
    Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(_skin->bounds()); }
    DisplayObject* hitTestLocal(Point point) override;

private:
    enum class State { Up, Hover, Down };

    void onTouch(TouchEvent& touch);
    const Texture& wantedSkin() const;
    void refresh();

    ButtonSkins _skins;
    std::shared_ptr<Image> _skin;
    std::shared_ptr<Sprite> _face;
    State _state = State::Up;
    std::optional<int> _touchId;
    bool _isEnabled = true;
    bool _isSelected = false;
    double _pressDepth = 0;
    double _hitMargin = 0;
};

} // namespace brenlow
