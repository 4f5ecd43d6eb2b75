#pragma once

#include "bake/Raster.h"

#include <optional>

namespace brenlow {

/// Many rasters packed into one texture.
struct Page {
    /// The largest texture that every device takes.
    static constexpr int kMaxSize = 2048;

    /// Packs as tightly as it can, storing identical pieces once. Nothing when they do not fit.
    static std::optional<Page> pack(const std::vector<Raster>& pieces, Pixel background = {});

    Raster raster;
    /// Where each piece went, in the order given.
    std::vector<PixelRect> places;
};

} // namespace brenlow
