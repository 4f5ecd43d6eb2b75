#pragma once

#include <memory>
#include <vector>

namespace brenlow {

class BackgroundObject;
class Sprite;

/// The scenery of one place, in the street's three layers.
class IBackground {
public:
    using Props = std::vector<std::shared_ptr<BackgroundObject>>;

    virtual ~IBackground() = default;

    /// `dt` is in seconds of scaled time.
    virtual void update(double dt) = 0;
    /// Leaves the display objects alone: they belong to the layers that they were added to.
    virtual void dispose() = 0;

    virtual const std::shared_ptr<Sprite>& background() const = 0;
    /// Null when the place has nothing in front of the walkers.
    virtual const std::shared_ptr<Sprite>& foreground() const = 0;
    /// The props that stand among the walkers.
    virtual const Props& midOjects() const = 0;
};

} // namespace brenlow
