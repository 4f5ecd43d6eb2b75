#pragma once

#include <string_view>

namespace brenlow {

/// The drawn figure of a walker. It faces left; a negative `scaleX` turns it round.
class ICharacter {
public:
    virtual ~ICharacter() = default;

    /// Takes the walker's animation names, `Customer::kAnimation...`.
    virtual void playAnimation(std::string_view name) = 0;

    virtual double scaleX() const = 0;
    virtual void setScaleX(double scale) = 0;
    virtual double scaleY() const = 0;
    virtual void setScaleY(double scale) = 0;
};

} // namespace brenlow
