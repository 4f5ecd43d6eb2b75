/*
 * Puts a figure together from still legs and an animated body, and switches the body between moves
 * and random fidgeting. `hold` and `perform` differ only in the flag that they leave for
 * `onMoveComplete`, which decides whether fidgeting resumes when a move ends.
 */
#include "icecream/street/stall/StaffFigure.h"

#include "icecream/model/GameClocks.h"
#include "platform/display/Image.h"
#include "zq/display/ZqAnimatedSprite.h"

namespace brenlow {

namespace {

constexpr double kFramesPerSecond = 15;

} // namespace

StaffFigure::StaffFigure(const Description& description) : _fidget(description.fidget) {
    const auto legs = add<Image>(description.legs);
    legs->setPosition(description.legsX, -legs->height());

    _body = add<ZqAnimatedSprite>(&GameClocks::animationClock());
    for (const Move& move : description.moves)
        _body->addAnimation(move.name, move.frames, kFramesPerSecond, move.loops);
    _body->setY(legs->y() - _body->height());
    _body->addEventListener(Event::COMPLETE, this, &StaffFigure::onMoveComplete);
    fidget();
}

void StaffFigure::hold(std::string_view move) {
    _returnsToFidgeting = false;
    _body->playAnimation(move);
}

void StaffFigure::perform(std::string_view move) {
    _returnsToFidgeting = true;
    _body->playAnimation(move);
}

void StaffFigure::onMoveComplete() {
    // The flag is cleared as it is read, so one `perform` leads back to fidgeting once.
    if (std::exchange(_returnsToFidgeting, false))
        fidget();
}

void StaffFigure::fidget() {
    _body->playRandomly(_fidget.name, _fidget.range, _fidget.minimum);
}

} // namespace brenlow
