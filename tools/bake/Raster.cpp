/*
 * Turns an SVG into straight-alpha pixels and prepares them for a texture. librsvg draws through
 * cairo into a buffer of premultiplied words, which `fromCairo` converts one by one; the other
 * methods work on the resulting `_pixels`, stored row by row. Areas given to `cropped` and
 * positions given to `paste`, margin included, must lie inside the raster.
 */
#include "bake/Raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace brenlow {

namespace {

/// Cairo's pixels are premultiplied ARGB words.
Pixel fromCairo(std::uint32_t word) {
    const unsigned alpha = word >> 24;
    // A clear pixel has no colour to recover, and the division below needs an alpha above zero.
    if (alpha == 0)
        return {};
    // Divides the alpha back out, rounding to nearest: red 64 under alpha 128 gives (64 * 255 +
    // 64) / 128 = 128.
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(
            std::min(255U, (((word >> shift) & 0xFF) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

[[noreturn]] void throwRenderError(const Picture& picture, GError* error) {
    // Frees the error once the exception holds its own copy of the message.
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw SourceError(picture.source, "\"", picture.key, "\" cannot be drawn: ", error ? error->message : "");
}

} // namespace

Raster::Raster(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

Raster Raster::render(const Picture& picture, double scale) {
    // Rounds to whole pixels but never to none: 0.2 at scale 2 is 0.4, which becomes 1.
    const auto pixelsFor = [scale](double size) {
        return std::max(1, static_cast<int>(std::lround(size * scale)));
    };
    Raster raster(pixelsFor(picture.width), pixelsFor(picture.height));

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.svg.data()), picture.svg.size(),
                                  &error),
        g_object_unref);
    if (!svg)
        throwRenderError(picture, error);

    // Zeroed words are a clear canvas. They are declared before the surface that draws into them,
    // so they outlive it.
    std::vector<std::uint32_t> words(raster._pixels.size());
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()),
                                            CAIRO_FORMAT_ARGB32, raster._width, raster._height,
                                            raster._width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                                     cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(raster._width),
                                 static_cast<double>(raster._height)};
    if (!rsvg_handle_render_document(svg.get(), context.get(), &viewport, &error))
        throwRenderError(picture, error);
    // Cairo may hold back drawing until the flush, so the words are read only after it.
    cairo_surface_flush(surface.get());

    std::transform(words.begin(), words.end(), raster._pixels.begin(), fromCairo);
    return raster;
}

PixelRect Raster::paintedArea() const {
    int left = _width, top = _height, right = -1, bottom = -1;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (at(x, y).a == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0)
        return {};
    // A single painted pixel at column 3 of 10 gives left 2 and width min(10, 5) - 2 = 3. At the
    // raster's edge there is no room for the clear pixel.
    left = std::max(0, left - 1);
    top = std::max(0, top - 1);
    return {left, top, std::min(_width, right + 2) - left, std::min(_height, bottom + 2) - top};
}

Raster Raster::cropped(const PixelRect& area) const {
    Raster piece(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(&at(area.x, area.y + y), area.width, &piece.at(0, y));
    return piece;
}

void Raster::bleedColours() {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (at(x, y).a != 0)
                continue;
            // Changed pixels keep alpha 0 and only a greater alpha wins, so colour spreads by one
            // pixel and no further. Without a painted neighbour the pixel becomes clear black.
            Pixel strongest;
            for (int row = std::max(0, y - 1); row <= std::min(_height - 1, y + 1); ++row)
                for (int column = std::max(0, x - 1); column <= std::min(_width - 1, x + 1); ++column)
                    if (at(column, row).a > strongest.a)
                        strongest = at(column, row);
            at(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

void Raster::paste(const Raster& piece, int x, int y, int margin) {
    // Clamping makes column -1 read column 0, so the rim and its corners repeat the nearest pixel
    // of the piece.
    for (int row = -margin; row < piece._height + margin; ++row)
        for (int column = -margin; column < piece._width + margin; ++column)
            at(x + column, y + row) =
                piece.at(std::clamp(column, 0, piece._width - 1), std::clamp(row, 0, piece._height - 1));
}

void Raster::writePng(const std::filesystem::path& file) const {
    // A bare file name has no parent folder until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(_width),
                    .height = static_cast<png_uint_32>(_height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, file.c_str(), 0, _pixels.data(), 0, nullptr))
        throw SourceError(file, image.message);
}

} // namespace brenlow
