/*
 * Turns an XML description into named textures that all share the page of one big texture. The
 * constructor does all the parsing, converting pixels to logical pixels, and the lookups then only
 * read the sorted map.
 */
#include "platform/display/TextureAtlas.h"

#include "platform/core/Log.h"

#include <pugixml.hpp>

namespace brenlow {

TextureAtlas::TextureAtlas(const Texture& texture, pugi::xml_node description)
    : _texture(texture), _imagePath(description.attribute("imagePath").value()) {
    // Pixels to the logical pixel, recovered from the texture itself: 200 pixels shown as 100 give
    // 2.
    const double scale = texture.region().width / texture.width();
    for (const pugi::xml_node entry : description.children("SubTexture")) {
        const auto number = [entry](const char* name, double fallback = 0) {
            return entry.attribute(name).as_double(fallback);
        };
        const Rect region{number("x"), number("y"), number("width"), number("height")};
        const Point frame{number("frameWidth", region.width), number("frameHeight", region.height)};
        // A region must lie wholly inside the texture's region; one that merely overlaps is
        // skipped. The negated test of the frame also turns away NaN, and keeps the divisions
        // below from meeting a zero.
        if (region.isEmpty() || region.intersected(texture.region()) != region ||
            !(frame.x > 0 && frame.y > 0))
            continue;

        const Point size{number("logicalWidth", frame.x / scale), number("logicalHeight", frame.y / scale)};
        const Matrix toLogical{.a = size.x / frame.x, .d = size.y / frame.y};
        // `frameX` and `frameY` are negative where margins were trimmed. At scale 2, a frame 40
        // wide becomes 20 logical pixels, and a `frameX` of -4 puts the content at 2.
        const Rect content =
            toLogical.apply(Rect{-number("frameX"), -number("frameY"), region.width, region.height});
        // Of two entries with the same name, the first is kept.
        _textures.try_emplace(entry.attribute("name").value(), texture.page(), region, content, size);
    }
}

Texture TextureAtlas::getTexture(std::string_view name) const {
    if (const auto found = _textures.find(name); found != _textures.end())
        return found->second;
    reportError("The atlas ", _imagePath, " has no picture \"", name, "\".");
    return {};
}

std::vector<Texture> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<Texture> textures;
    // The map is sorted, so the names that share a prefix stand together: the loop starts at the
    // first and stops at the first name that differs.
    for (auto entry = _textures.lower_bound(prefix);
         entry != _textures.end() && entry->first.starts_with(prefix); ++entry)
        textures.push_back(entry->second);
    return textures;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const auto& [name, texture] : _textures)
        if (name.starts_with(prefix))
            names.push_back(name);
    return names;
}

} // namespace brenlow
