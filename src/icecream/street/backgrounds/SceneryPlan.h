#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace brenlow {

/// A vertical line of the stage or of a picture.
enum class Anchor { Left, Centre, Right };

/// How a mover that has crossed the stage comes round again. Distances are measured outwards from the stage's
/// edges, and x is the mover's left edge (a mirrored mover's right edge). The defaults are the clouds' rule.
///
///     heading   leaves once                      re-enters at
///     left      x + width < -margin              stage width + the wait
///     right     x > stage width + margin         -(the wait)
///
/// where the wait is gap + a real number in [0, jitter) + a whole number from 1 to dice.
struct Circuit {
    double margin = 10;
    bool marginAddsWidth = false;
    double gap = 10;
    bool gapAddsWidth = false;
    double jitter = 0;
    int dice = 0;
};

/// The heights between which a mover floats up and down.
struct Bob {
    double top = 0;
    double bottom = 0;
};

/// A stop that a mover running sideways makes, for so many seconds, each time it comes by. Its x (as in
/// `Circuit`) is measured leftwards from the stage's right edge, so that on every stage it keeps clear of the
/// stall on the left.
struct Halt {
    double fromRight = 0;
    double seconds = 0;
};

/// Speeds are in logical pixels a second, positive to the right and downwards.
struct Motion {
    double speedX = 0;
    double speedY = 0;
    /// Without one, the mover is never brought back.
    std::optional<Circuit> circuit;
    std::optional<Bob> bob;
    std::optional<Halt> halt;
};

/// Crosses the stage again and again: `crossing(-2)` is a cloud.
constexpr Motion crossing(double speedX, Circuit circuit = {}) {
    return {.speedX = speedX, .circuit = circuit};
}

/// One picture of a place's atlas, and where it goes.
struct Piece {
    std::string_view key;
    /// Stretched across the whole stage, whatever its anchor and x.
    bool isStrip = false;
    /// The line of the stage from which x is measured, rightwards.
    Anchor anchor = Anchor::Left;
    /// The line of the picture that lies at x, when it is not the same as the anchor.
    std::optional<Anchor> pivot;
    double x = 0;
    /// The top edge; in the mid layer the baseline, which is the bottom edge.
    double y = 0;
    double scale = 1;
    /// Stretches the height alone, on top of the scale.
    double stretch = 1;
    /// The height shown, whatever the picture's own.
    std::optional<double> height;
    /// Flipped left to right where it stands.
    bool isMirrored = false;
    /// Degrees clockwise around the top-left corner.
    double turn = 0;
    /// Mid layer only: see BackgroundObject::setDepthOffset.
    int depthOffset = 0;
    std::optional<Motion> motion;
};

/// Everything that makes up the scenery of one place.
struct SceneryPlan {
    /// Behind everyone, from back to front.
    std::vector<Piece> background;
    /// Among the walkers, stacked by baseline.
    std::vector<Piece> mid;
    /// In front of everyone.
    std::vector<Piece> foreground;
};

} // namespace brenlow
