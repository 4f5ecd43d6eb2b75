#pragma once

#include "icecream/street/IDepthSortable.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace brenlow {

class ZqAnimatedSprite;

/// Someone behind the counter: an animated body on still legs, who fidgets at random when not busy.
/// The origin is at the bottom left of the legs.
class StaffFigure : public Sprite, public IDepthSortable {
public:
    /// Answers one of the `StallEvents`.
    virtual void playAnimation(std::string_view event) = 0;

    std::int32_t renderDepth() const override { return _renderDepth; }
    void setRenderDepth(std::int32_t depth) override { _renderDepth = depth; }

protected:
    struct Move {
        std::string_view name;
        std::vector<Texture> frames;
        bool loops = false;
    };

    /// The move that is replayed every `minimum` to `minimum + range` seconds.
    struct Fidget {
        std::string_view name;
        double minimum = 0;
        double range = 0;
    };

    struct Description {
        Texture legs;
        double legsX = 0;
        std::vector<Move> moves;
        Fidget fidget;
    };

    /// The figure starts fidgeting at once.
    explicit StaffFigure(const Description& description);

    /// Plays a move and stays in it.
    void hold(std::string_view move);
    /// Plays a move once and goes back to fidgeting.
    void perform(std::string_view move);
    /// Stays in the current move when it ends.
    void cancelReturn() { _returnsToFidgeting = false; }

private:
    void onMoveComplete();
    void fidget();

    std::shared_ptr<ZqAnimatedSprite> _body;
    Fidget _fidget;
    bool _returnsToFidgeting = false;
    std::int32_t _renderDepth = 0;
};

} // namespace brenlow
