#pragma once

#include "platform/display/Sprite.h"

namespace brenlow {

/// Fits the logical stage into the screen and starts the display with a root object.
class RenderBase : public Sprite {
public:
    /// The logical stage: 320 high in landscape, and as wide as the screen's shape, from 480 to
    /// `kWidestStage`, drawn at one scale across and down.
    static inline double baseWidth = 320;
    static inline double baseHeight = 480;
    /// The widest stage that every place's scenery covers.
    static constexpr double kWidestStage = 960;

    /// In screen pixels.
    const Rect& viewport() const { return _viewport; }
    /// Whether the screen was taller than wide when the stage was fitted.
    bool isPortrait() const { return _isPortrait; }

    /// Locks the stage in landscape: a device turns only between its two landscapes, and a screen that is
    /// taller than wide shows the landscape stage across its width, with bands above and below.
    void fixOrientation() { _isOrientationFixed = true; }

protected:
    /// The root is made between frames, once the display is running, and handed to `rendererCreated`.
    void initRenderer(std::function<std::shared_ptr<Sprite>()> makeRoot, Stage& stage);
    void updateViewport(double width, double height);

    virtual void rendererCreated(Sprite& root) = 0;
    /// Called at the start of every fitting.
    virtual void adjustBaseSizes(double /*width*/, double /*height*/) {}

private:
    Rect _viewport;
    bool _isPortrait = false;
    bool _isOrientationFixed = false;
};

} // namespace brenlow
