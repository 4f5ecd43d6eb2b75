#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"

namespace brenlow {

/// The root of the display tree: a logical area shown in a viewport of the screen. The host installs one in
/// the runtime, feeds it touches and draws it.
class Stage : public Sprite {
public:
    /// The screen's size in pixels. Until it is fitted the stage covers it pixel for pixel.
    explicit Stage(Point screenSize);

    Point screenSize() const { return _screenSize; }
    double stageWidth() const { return _logicalSize.x; }
    double stageHeight() const { return _logicalSize.y; }
    const Rect& viewport() const { return _viewport; }
    /// Screen pixels to the logical pixel, across.
    double contentScaleFactor() const { return _viewport.width / _logicalSize.x; }
    void fit(Point logicalSize, const Rect& viewport);

    /// How many frames a second the host draws.
    double frameRate() const { return _frameRate; }
    void setFrameRate(double framesPerSecond) { _frameRate = std::max(1.0, framesPerSecond); }

    /// From the logical stage to a window of any size, in which the screen is shown whole and centred.
    Matrix windowTransform(Point windowSize) const;
    void drawInto(DrawList& list, Point windowSize) const;

    // Input, in logical pixels.
    void hover(Point position);
    void endHover();
    void beginTouch(int id, Point position);
    void moveTouch(int id, Point position);
    void endTouch(int id, Point position);
    void cancelTouches();
    bool wantsHandCursor() const;

private:
    struct Contact {
        std::shared_ptr<DisplayObject> target;
        Point position;
    };

    std::shared_ptr<DisplayObject> objectAt(Point position);
    bool takesTouches(const DisplayObject& object) const;

    Point _screenSize;
    Point _logicalSize;
    Rect _viewport;
    double _frameRate = 30;
    Contact _hovered;
    std::map<int, Contact> _touches;
};

/// The stage that the host has installed.
Stage& mainStage();

} // namespace brenlow
