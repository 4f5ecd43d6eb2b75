#pragma once

#include "platform/display/Sprite.h"

// Each of these hands its object back, so that they nest: `panel.addChild(pivoted(art.image(name, at)))`.
namespace brenlow {

/// Makes an object scale about its centre, and leaves it where it is seen.
template <class T>
std::shared_ptr<T> pivoted(std::shared_ptr<T> object) {
    object->centerPivotInPlace();
    return object;
}

/// Puts an object's centre, which becomes its pivot, at a point.
template <class T>
std::shared_ptr<T> centredAt(std::shared_ptr<T> object, Point centre) {
    object->alignPivot();
    object->setPosition(centre);
    return object;
}

/// Centres an object across a width, with its top at `top`.
template <class T>
std::shared_ptr<T> centredAcross(std::shared_ptr<T> object, double width, double top) {
    object->setPosition((width - object->width()) / 2, top);
    return object;
}

/// Mirrors an object left to right about its pivot.
template <class T>
std::shared_ptr<T> mirrored(std::shared_ptr<T> object) {
    object->setScaleX(-object->scaleX());
    return object;
}

/// A group at `at` that scales about the centre of its members.
std::shared_ptr<Sprite> makeGroup(Point at, const Sprite::Children& members);

} // namespace brenlow
