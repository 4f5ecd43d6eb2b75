#pragma once

#include "bake/Picture.h"

#include <cstdint>
#include <vector>

namespace brenlow {

/// Straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels on their way into an asset.
class Raster {
public:
    Raster() = default;
    Raster(int width, int height, Pixel fill = {});

    /// Draws a picture at `scale` pixels to the logical pixel.
    static Raster render(const Picture& picture, double scale);

    int width() const { return _width; }
    int height() const { return _height; }
    Pixel& at(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& at(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    bool operator==(const Raster&) const = default;

    /// What is painted, with one clear pixel around it for its edges to fade into; empty when nothing is.
    PixelRect paintedArea() const;
    Raster cropped(const PixelRect& area) const;
    /// Gives clear pixels the colour of their painted neighbours, so that filtering shows no dark fringe.
    void bleedColours();
    /// Copies `piece` in and repeats its outermost pixels `margin` further, so that filtering shows no seam.
    void paste(const Raster& piece, int x, int y, int margin);

    void writePng(const std::filesystem::path& file) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace brenlow
