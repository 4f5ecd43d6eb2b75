/*
 * Rewrites the SVG text of a picture, either for its colours or for the pose of a frame. Colours
 * are swapped in the plain text, while `posed` parses it, gives elements with a `data-bone` the
 * matrix of that bone and writes the document out again.
 */
#include "bake/RigFrame.h"

#include <pugixml.hpp>

#include <sstream>

namespace brenlow {

namespace {

void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

void moveWith(const Matrix& bone, pugi::xml_node element) {
    // A bone that collapses to nothing, as at size 0, has no inverse and hides its element.
    setAttribute(element, "display", bone.isInvertible() ? "inline" : "none");
    // The bone's matrix goes before the element's own transform and so acts after it.
    if (bone.isInvertible())
        setAttribute(element, "transform",
                     concat("matrix(", bone.a, " ", bone.b, " ", bone.c, " ", bone.d, " ", bone.tx, " ",
                            bone.ty, ")", element.attribute("transform").value()));
}

} // namespace

Picture recoloured(Picture picture, const Palette& palette) {
    constexpr std::size_t kLength = std::string_view("#RRGGBB").size();
    std::string& svg = picture.svg;
    // The search goes on behind the '#' just handled, so a new colour is not swapped again. Case
    // counts: "#ff0000" does not match "#FF0000".
    for (auto at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1))
        if (const auto swap = palette.find(svg.substr(at, kLength)); swap != palette.end())
            svg.replace(at, kLength, swap->second);
    return picture;
}

Picture posed(Picture picture, const std::map<std::string, Matrix>& bones) {
    pugi::xml_document document;
    document.load_string(picture.svg.c_str());
    for (const pugi::xpath_node& found : document.select_nodes("//*[@data-bone]")) {
        const std::string name = found.node().attribute("data-bone").value();
        if (!bones.contains(name))
            throw std::invalid_argument(concat("the drawing names a bone \"", name, "\" that the rig lacks"));
        moveWith(bones.at(name), found.node());
    }

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    picture.svg = text.str();
    return picture;
}

} // namespace brenlow
