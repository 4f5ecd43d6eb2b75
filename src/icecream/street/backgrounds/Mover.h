#pragma once

#include "icecream/street/backgrounds/SceneryPlan.h"

#include <memory>

namespace brenlow {

class DisplayObject;

/// Carries one piece of scenery along its motion.
class Mover {
public:
    Mover(std::shared_ptr<DisplayObject> piece, const Motion& motion, double stageWidth);

    void update(double dt);

private:
    bool hasLeft(const Circuit& circuit) const;
    double drawReentry(const Circuit& circuit) const;
    void turnAtEnds(const Bob& bob);

    std::shared_ptr<DisplayObject> _piece;
    Motion _motion;
    double _width;
    double _stageWidth;
};

} // namespace brenlow
