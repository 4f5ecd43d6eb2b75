#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <string>

namespace pugi {
class xml_node;
}

namespace brenlow {

/// Named pictures on one page.
class TextureAtlas {
public:
    /// `description` is a "TextureAtlas" element. Regions that lie outside the picture are left out.
    TextureAtlas(const Texture& texture, pugi::xml_node description);

    /// The whole page.
    const Texture& texture() const { return _texture; }
    bool has(std::string_view name) const { return _textures.contains(name); }
    /// A name that the atlas lacks is reported, and gives the null texture.
    Texture getTexture(std::string_view name) const;
    /// Every picture whose name begins with `prefix`, in ascending order of name.
    std::vector<Texture> getTextures(std::string_view prefix) const;
    std::vector<std::string> getNames(std::string_view prefix = {}) const;

private:
    Texture _texture;
    std::string _imagePath;
    std::map<std::string, Texture, std::less<>> _textures;
};

} // namespace brenlow
