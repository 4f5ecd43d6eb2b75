/*
 * Folds colour adjustments into one matrix, which apply() then runs on single pixels.
 */
#include "platform/display/ColorMatrix.h"

#include <algorithm>
#include <cmath>

namespace brenlow {

// The offset column is mixed as well, so earlier brightness changes are desaturated too. At -1 all
// three rows become the same luma row.
ColorMatrix& ColorMatrix::adjustSaturation(double amount) {
    for (std::size_t column = 0; column < 4; ++column) {
        const double luma = 0.299 * _rows[0][column] + 0.587 * _rows[1][column] + 0.114 * _rows[2][column];
        for (auto& row : _rows)
            row[column] = luma + (row[column] - luma) * (amount + 1);
    }
    return *this;
}

ColorMatrix& ColorMatrix::adjustBrightness(double amount) {
    for (auto& row : _rows)
        row[3] += amount * 255;
    return *this;
}

// Clamping waits until here, so adjustments may overshoot in between and cancel out later. Alpha
// passes unchanged.
Rgba ColorMatrix::apply(Rgba color) const {
    const auto channel = [color](const std::array<double, 4>& row) {
        const double value = row[0] * color.r + row[1] * color.g + row[2] * color.b + row[3];
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
    };
    return {channel(_rows[0]), channel(_rows[1]), channel(_rows[2]), color.a};
}

} // namespace brenlow
