#pragma once

#include "icecream/simulation/Customer.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace brenlow {

/// The mood bubble over a customer's head. It pops up, stays a while and shrinks away, on the game's clock.
class EmotionIcon : public Sprite {
public:
    static constexpr std::string_view HUNGRY = Mood::HUNGRY;
    static constexpr std::string_view HAPPY = Mood::HAPPY;
    static constexpr std::string_view SAD = Mood::SAD;
    static constexpr std::string_view TOO_LONG = Mood::TOO_LONG;

    /// Invisible, but of its full size already.
    EmotionIcon();

    /// Takes over from a bubble that is still showing. Throws for anything but the four kinds.
    void show(std::string_view kind);
    std::string_view emotion() const { return _emotion; }

private:
    void setEmotion(std::string_view kind);

    std::string_view _emotion;
    std::shared_ptr<Image> _picture;
    /// Where it stood before it first moved.
    std::optional<double> _restingY;
};

} // namespace brenlow
