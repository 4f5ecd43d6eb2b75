/*
 * Manages pixel buffers and guards image decoding. `decodeImage` reads the dimensions from the PNG
 * or JPEG header alone, and passes the bytes to the graphics device only if both sides are within
 * the limit.
 */
#include "platform/display/Bitmap.h"

#include "platform/core/Text.h"
#include "platform/display/GraphicsDevice.h"

#include <algorithm>
#include <optional>

namespace brenlow {

namespace {

struct ImageSize {
    std::uint32_t width;
    std::uint32_t height;
};

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // Reading each byte as unsigned prevents sign extension: 0x08 0x00 gives 2048. Up to four
    // bytes fit.
    for (const unsigned char byte : bytes)
        value = value << 8 | byte;
    return value;
}

std::optional<ImageSize> pngSize(std::string_view bytes) {
    // The 24 bytes are the signature (8), the chunk's length and type (4 each), then width and
    // height (4 each), so the reads below stay in bounds.
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG\r\n\x1A\n") || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    return ImageSize{bigEndian(bytes.substr(16, 4)), bigEndian(bytes.substr(20, 4))};
}

/// Walks the segments to the frame header.
std::optional<ImageSize> jpegSize(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8"))
        return std::nullopt;
    // Nine bytes reach from the marker through its length, the precision and the height to the end
    // of the width.
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF';) {
        const auto marker = bigEndian(bytes.substr(at + 1, 1));
        // These frame headers store the height before the width.
        if (marker >= 0xC0 && marker <= 0xC2)
            return ImageSize{bigEndian(bytes.substr(at + 7, 2)), bigEndian(bytes.substr(at + 5, 2))};
        // Any other marker ends the walk without a size, and the picture is refused.
        const bool hasLength =
            marker == 0xC4 || marker == 0xDB || marker == 0xDD || (marker >= 0xE0 && marker != 0xFF);
        if (!hasLength)
            break;
        // The stored length counts its own two bytes but not the marker's two: a length of 16
        // moves on by 18.
        at += 2 + bigEndian(bytes.substr(at + 2, 2));
    }
    return std::nullopt;
}

} // namespace

Rgba Rgba::of(Color color, double alpha) {
    const auto byte = [](std::uint32_t value) { return static_cast<std::uint8_t>(value); };
    // Doubling, adding one and halving as an integer rounds to the nearest: alpha 0.5 gives 256 /
    // 2 = 128, and 1 gives 511 / 2 = 255.
    return {byte(color >> 16), byte(color >> 8), byte(color),
            byte(static_cast<int>(std::clamp(alpha, 0.0, 1.0) * 510 + 1) / 2)};
}

Bitmap::Bitmap(int width, int height)
    : Bitmap(width, height, std::make_shared<Rgba[]>(static_cast<std::size_t>(width) * height)) {}

// `pixels` is declared before `_storage`, so it takes the address before the pointer is moved
// from.
Bitmap::Bitmap(int width, int height, std::shared_ptr<Rgba[]> storage)
    : width(width),
      height(height),
      pixels(storage.get(), static_cast<std::size_t>(width) * height),
      _storage(std::move(storage)) {}

// The declared move constructor rules out implicit copying, so duplicating the pixels takes this
// explicit call.
Bitmap Bitmap::clone() const {
    Bitmap copy(width, height);
    std::ranges::copy(pixels, copy.pixels.begin());
    return copy;
}

std::shared_ptr<const Bitmap> decodeImage(std::string_view bytes, int maxSide, std::string* failure) {
    const auto size = bytes.starts_with('\xFF') ? jpegSize(bytes) : pngSize(bytes);
    const auto refuse = [failure](std::string reason) {
        if (failure)
            *failure = std::move(reason);
        return nullptr;
    };
    if (!size)
        return refuse("it is no PNG or JPEG picture");
    // Comparing as unsigned keeps a huge stored side from turning negative and passing. A side
    // equal to `maxSide` is accepted.
    if (std::max(size->width, size->height) > static_cast<std::uint32_t>(maxSide))
        return refuse(concat("it is larger than ", maxSide, " pixels"));
    return graphicsDevice().decode(bytes, failure);
}

} // namespace brenlow
