#pragma once

#include "platform/display/Bitmap.h"

#include <array>

namespace brenlow {

/// A filter that recolours an object and all that it holds. Adjustments apply in the order they are made.
class ColorMatrix {
public:
    /// -1 is grey, 0 no change.
    ColorMatrix& adjustSaturation(double amount);
    /// -1 is black, 0 no change, 1 white.
    ColorMatrix& adjustBrightness(double amount);

    Rgba apply(Rgba color) const;
    bool operator==(const ColorMatrix&) const = default;

private:
    /// The weights of red, green and blue, then an offset, for each of red, green and blue.
    std::array<std::array<double, 4>, 3> _rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
};

} // namespace brenlow
