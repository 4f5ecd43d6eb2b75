#pragma once

#include "platform/display/Tween.h"

// The words in which panels say how they come and go. Each is one step of a timeline, on real time, and
// takes the resting look to be full size and opaque, so it may be played again while it still runs.
namespace brenlow {

using Motion = TimelineStep;
using MotionTarget = std::shared_ptr<DisplayObject>;

struct Pop {
    double delay = 0;
    double overshoot = ease::kDefaultOvershoot;
    double duration = 0.4;
    /// The scale that it starts from.
    double from = 0;
    /// Keeps the object out of sight during the delay.
    bool startsHidden = false;
};

struct Fade {
    double delay = 0;
    double duration = 1;
};

/// Grows past its size and settles.
Motion popIn(MotionTarget target, const Pop& pop = {});
Motion fadeIn(MotionTarget target, const Fade& fade = {});
/// The small, quick pop of a whole panel.
Motion panelIn(MotionTarget panel);

// Leaving takes a tenth of a second.
Motion panelOut(MotionTarget panel);
Motion fadeOut(MotionTarget target, double delay = 0);

} // namespace brenlow
