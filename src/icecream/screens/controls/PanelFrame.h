#pragma once

#include "icecream/screens/controls/ArtKit.h"

namespace brenlow {

/// Two short rules at one height, the right one mirrored.
struct RulePair {
    double leftX;
    double rightX;
    double y;
};

struct FrameShape {
    /// The visible heights of the bodies. Without a lower body the frame is of one part.
    double upperHeight = 232;
    double lowerHeight = 0;
    /// How far the bottom corners overlap the strips above them.
    double seam = 2;
    double underlineY = 25;
    std::vector<RulePair> rules;
    /// Lowers the top corners only.
    double topOffset = 0;
    /// A bare frame is handed back itself; any other comes untouchable, as the only child of a holder.
    bool isBare = false;
};

/// The board that a panel stands on, put together from mirrored and stretched pieces. Its top-left corner is
/// the origin of the result, which scales about the board's centre and takes the panel's content.
std::shared_ptr<Sprite> getPanelSprite(const ArtKit& art, const FrameShape& shape = {});

/// The board's width, whatever its content overhangs and however it is scaled.
inline double frameWidth(const Sprite& panel) {
    return 2 * panel.pivot().x;
}

/// Centres a panel across the stage, with the top of its board at `top`.
void placePanel(Sprite& panel, double top);

} // namespace brenlow
