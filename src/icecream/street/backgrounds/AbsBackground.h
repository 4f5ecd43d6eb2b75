#pragma once

#include "icecream/street/backgrounds/IBackground.h"

namespace brenlow {

class TextureAtlas;

/// Holds the layers of a scenery in which nothing moves.
class AbsBackground : public IBackground {
public:
    void update(double /*dt*/) override {}
    void dispose() override {
        _atlas = nullptr;
        _midOjects.clear();
    }

    const std::shared_ptr<Sprite>& background() const override { return _background; }
    const std::shared_ptr<Sprite>& foreground() const override { return _foreground; }
    const Props& midOjects() const override { return _midOjects; }

protected:
    explicit AbsBackground(const TextureAtlas& atlas) : _atlas(&atlas) {}

    /// The asset manager owns it.
    const TextureAtlas* _atlas;
    std::shared_ptr<Sprite> _background;
    std::shared_ptr<Sprite> _foreground;
    Props _midOjects;
};

} // namespace brenlow
