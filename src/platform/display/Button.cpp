/*
 * Turns the phases of a touch into a state, a skin and a triggered event. The setters and the
 * touch handler here change their fields and then call refresh(), which picks the skin for the new
 * combination and moves the face. One touch at a time owns the button, through _touchId.
 */
#include "platform/display/Button.h"

namespace brenlow {

namespace {

const Texture& either(const Texture& wanted, const Texture& fallback) {
    return wanted ? wanted : fallback;
}

} // namespace

Button::Button(ButtonSkins skins) : _skins(std::move(skins)), _skin(add<Image>()), _face(add<Sprite>()) {
    setUseHandCursor(true);
    addEventListener(TouchEvent::TOUCH, this, &Button::onTouch);
    refresh();
}

void Button::setSkins(ButtonSkins skins) {
    _skins = std::move(skins);
    refresh();
}

void Button::setEnabled(bool enabled) {
    _isEnabled = enabled;
    // Forgetting the touch means that a press under way cannot trigger, even if the button is
    // enabled again before the finger lifts.
    if (!enabled) {
        _state = State::Up;
        _touchId.reset();
    }
    refresh();
}

void Button::setSelected(bool selected) {
    _isSelected = selected;
    refresh();
}

void Button::setPressDepth(double depth) {
    _pressDepth = depth;
    refresh();
}

// Only the skin counts, not the face, and the button itself is the target rather than a child.
DisplayObject* Button::hitTestLocal(Point point) {
    return _skin->bounds().inflated(_hitMargin).contains(point) ? this : nullptr;
}

void Button::onTouch(TouchEvent& touch) {
    if (!_isEnabled || (_touchId && _touchId != touch.id))
        return;
    // This is worked out before the switch, which clears _touchId when the touch ends.
    const bool isHeldInside = _touchId && hitTestLocal(globalToLocal(touch.position));
    switch (touch.phase) {
    case TouchPhase::Hover: _state = State::Hover; break;
    case TouchPhase::HoverEnded: _state = State::Up; break;
    case TouchPhase::Began:
        _touchId = touch.id;
        _state = State::Down;
        break;
    case TouchPhase::Moved: _state = isHeldInside ? State::Down : State::Up; break;
    case TouchPhase::Ended:
        _touchId.reset();
        _state = State::Up;
        break;
    }
    refresh();
    // The event comes last, so that its listeners find the button already released.
    if (touch.phase == TouchPhase::Ended && isHeldInside && !touch.isCancelled)
        dispatchEventWith(Event::TRIGGERED);
}

// Selection goes before being disabled: a selected button that is disabled has state Up and shows
// the selected skin.
const Texture& Button::wantedSkin() const {
    if (_isSelected && _skins.selected) {
        const Texture& variant = _state == State::Down ? _skins.selectedDown : _skins.selectedHover;
        return _state == State::Up ? _skins.selected : either(variant, _skins.selected);
    }
    if (!_isEnabled)
        return either(_skins.disabled, _skins.up);
    return _state == State::Up ? _skins.up
                               : either(_state == State::Down ? _skins.down : _skins.hover, _skins.up);
}

void Button::refresh() {
    const Texture& skin = wantedSkin();
    _skin->setTexture(skin);
    // A pressed face sinks even without a down skin. The null check keeps a missing skin from
    // matching a missing down skin.
    _face->setY(isPressed() || (skin && skin == _skins.down) ? _pressDepth : 0);
}

} // namespace brenlow
