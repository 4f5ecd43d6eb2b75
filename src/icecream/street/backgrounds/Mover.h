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
    void haltOnReaching(const Halt& halt, double before);

    std::shared_ptr<DisplayObject> _piece;
    Motion _motion;
    double _width;
    double _stageWidth;
    /// Seconds still to stand at the halt.
    double _waiting = 0;
};

} // namespace brenlow
