/*
 * Loads a sheet of picture parts once, then draws a portrait for an id by laying one part from
 * each row over those before it and encoding the result as a PNG in memory. The id's hash picks
 * the parts, so with the same sheet an id keeps its picture. A sheet that cannot be read leaves
 * `_side` at 0, and `of` then returns nothing.
 */
#include "services/Portraits.h"

#include "platform/net/Crypto.h"

#include <png.h>

namespace brenlow {

namespace {

/// Backdrop, scoop, face, topping.
constexpr unsigned kRows = 4;

// The sum is done in int, so it cannot overflow a byte before the division. Laying 200 over 100 at
// alpha 128 gives (12700 + 25600) / 255, which is 150.
std::uint8_t blend(std::uint8_t under, std::uint8_t over, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((under * (255 - alpha) + over * alpha) / 255);
}

} // namespace

Portraits::Portraits(const std::filesystem::path& sheet) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, sheet.c_str()))
        return;
    // libpng converts whatever the sheet holds to this format, four bytes for each `Pixel`.
    image.format = PNG_FORMAT_RGBA;
    _sheet.resize(std::size_t{image.width} * image.height);
    if (png_image_finish_read(&image, nullptr, _sheet.data(), 0, nullptr)) {
        _sheetWidth = image.width;
        _side = image.height / kRows;
    }
}

std::optional<std::string> Portraits::of(const std::string& id) const {
    // A sheet narrower than one part has no columns, and the remainder below would divide by zero.
    if (_side == 0 || _sheetWidth < _side)
        return std::nullopt;

    const std::string choices = sha256(id);
    std::vector<Pixel> portrait(std::size_t{_side} * _side, {0, 0, 0, 255});
    // A sheet 500 wide with parts of 100 has five columns, so a hash byte of 203 picks column 3.
    for (unsigned row = 0; row < kRows; ++row)
        paintPart(portrait, row, static_cast<unsigned char>(choices[row]) % (_sheetWidth / _side));

    png_image image{.version = PNG_IMAGE_VERSION, .width = _side, .height = _side, .format = PNG_FORMAT_RGBA};
    // This is an upper bound for the buffer; the write puts the real size in `size`.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, portrait.data(), 0, nullptr))
        return std::nullopt;
    file.resize(size);
    return file;
}

void Portraits::paintPart(std::vector<Pixel>& portrait, unsigned row, unsigned column) const {
    for (unsigned y = 0; y < _side; ++y) {
        for (unsigned x = 0; x < _side; ++x) {
            const Pixel& over = _sheet[(row * _side + y) * _sheetWidth + column * _side + x];
            Pixel& pixel = portrait[y * _side + x];
            pixel.red = blend(pixel.red, over.red, over.alpha);
            pixel.green = blend(pixel.green, over.green, over.alpha);
            pixel.blue = blend(pixel.blue, over.blue, over.alpha);
        }
    }
}

} // namespace brenlow
