#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace brenlow {

/// 0xRRGGBB.
using Color = std::uint32_t;

/// Straight (not premultiplied) alpha.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Rgba of(Color color, double alpha = 1);
    bool operator==(const Rgba&) const = default;
};

/// Pixels in memory, row by row.
struct Bitmap {
    /// Clear pixels.
    Bitmap(int width, int height);
    /// Takes over pixels that a decoder has made, since copying them would cost as much again.
    Bitmap(int width, int height, std::shared_ptr<Rgba[]> storage);
    Bitmap(Bitmap&&) = default;
    Bitmap clone() const;

    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width;
    int height;
    std::span<Rgba> pixels;

private:
    std::shared_ptr<Rgba[]> _storage;
};

/// No picture, ours or downloaded, is wider or higher than this.
inline constexpr int kMaxImageSide = 2048;

/// Decodes a PNG or JPEG file. Null for anything else, and for a picture with a side above `maxSide`, which
/// is refused before any of it is decoded; then `failure`, when it is given, says why, for a report that
/// names the file.
std::shared_ptr<const Bitmap> decodeImage(std::string_view bytes, int maxSide = kMaxImageSide,
                                          std::string* failure = nullptr);

} // namespace brenlow
