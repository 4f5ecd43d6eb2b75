/*
 * Groups sprites at a point, pivoting the group only once its members have given it an extent.
 */
#include "icecream/screens/controls/Placing.h"

namespace brenlow {

std::shared_ptr<Sprite> makeGroup(Point at, const Sprite::Children& members) {
    auto group = std::make_shared<Sprite>();
    group->setPosition(at);
    for (const auto& member : members)
        group->addChild(member);
    return pivoted(group);
}

} // namespace brenlow
