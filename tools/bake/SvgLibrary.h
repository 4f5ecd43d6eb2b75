#pragma once

#include "bake/Picture.h"

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <vector>

namespace brenlow {

/// Reads SVG sources, each once, and cuts self-contained pictures out of them. See art/README.md.
class SvgLibrary {
public:
    /// The pictures of a sheet, or the file itself when it is no sheet.
    std::vector<Picture> picturesOf(const std::filesystem::path& file);
    Picture wholeFile(const std::filesystem::path& file);

    /// A picture of an `<svg>` element with a width and a height, which need not belong to any file.
    /// Its references are resolved as if it stood in `file`.
    Picture compose(std::string key, pugi::xml_node element, const std::filesystem::path& file);

    /// Every file read so far: what the result depends on.
    std::vector<std::filesystem::path> files() const;

private:
    struct Source {
        std::filesystem::path file;
        /// Keeps this file's ids apart from every other's.
        std::string idPrefix;
        pugi::xml_document document;
        std::map<std::string, pugi::xml_node> elements;
    };
    class Composer;

    const Source& load(const std::filesystem::path& file);

    std::map<std::filesystem::path, std::unique_ptr<Source>> _sources;
};

} // namespace brenlow
