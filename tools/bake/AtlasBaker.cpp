/*
 * Bakes the pictures found below one folder into a single page image and an XML list that tells
 * where each one lies. The constructor gathers and sorts them once and refuses two with the same
 * key; bake changes nothing in the object and renders them afresh, so it can be called for one
 * scale after another. Within bake the pieces, the trims and the page's places keep the order of
 * _pictures, and one index finds the same picture in all of them.
 */
#include "bake/AtlasBaker.h"

#include "bake/Page.h"
#include "bake/Rig.h"
#include "platform/core/Files.h"

#include <algorithm>

namespace brenlow {

namespace fs = std::filesystem;

namespace {

/// Where a trimmed picture lay in its whole frame, in pixels.
struct Trim {
    PixelRect painted;
    int frameWidth;
    int frameHeight;
};

void describe(pugi::xml_node entry, const Picture& picture, const PixelRect& place, const Trim& trim) {
    entry.append_attribute("name") = picture.key.c_str();
    entry.append_attribute("x") = place.x;
    entry.append_attribute("y") = place.y;
    entry.append_attribute("width") = place.width;
    entry.append_attribute("height") = place.height;
    // Negative, because the frame begins to the left of the painted part and above it: with 12
    // clear pixels on the left, frameX is -12.
    entry.append_attribute("frameX") = -trim.painted.x;
    entry.append_attribute("frameY") = -trim.painted.y;
    entry.append_attribute("frameWidth") = trim.frameWidth;
    entry.append_attribute("frameHeight") = trim.frameHeight;
    // Pixels are whole, so only this keeps sizes the same at every scale.
    entry.append_attribute("logicalWidth") = numberText(picture.width).c_str();
    entry.append_attribute("logicalHeight") = numberText(picture.height).c_str();
}

} // namespace

AtlasBaker::AtlasBaker(fs::path folder) : _folder(std::move(folder)) {
    collect(_folder);
    // Sorting brings equal keys side by side, which adjacent_find relies on. Being stable, it
    // keeps such twins in the order in which they were found, so the error is reported against the
    // later one.
    std::stable_sort(_pictures.begin(), _pictures.end(),
                     [](const auto& a, const auto& b) { return a.key < b.key; });
    const auto twin = std::adjacent_find(_pictures.begin(), _pictures.end(),
                                         [](const auto& a, const auto& b) { return a.key == b.key; });
    if (twin != _pictures.end())
        throw SourceError(twin[1].source, "\"", twin->key, "\" is also drawn in ", twin->source.string());
}

void AtlasBaker::collect(const fs::path& entry) {
    // A leading underscore leaves out a file, or a folder with everything below it.
    if (entry.filename().string().starts_with('_'))
        return;
    // Both kinds of source are read by way of _library, whose list of files dependencies() hands
    // out.
    if (entry.extension() == ".svg")
        std::ranges::move(_library.picturesOf(entry), std::back_inserter(_pictures));
    if (entry.extension() == ".rig")
        std::ranges::move(picturesOfRig(entry, _library), std::back_inserter(_pictures));
    for (const fs::path& child : listFolder(entry))
        collect(child);
}

void AtlasBaker::bake(double scale, const fs::path& outputFolder) const {
    std::vector<Raster> pieces;
    std::vector<Trim> trims;
    for (const Picture& picture : _pictures) {
        const Raster whole = Raster::render(picture, scale);
        PixelRect painted = whole.paintedArea();
        if (painted.width == 0) {
            if (!picture.mayBeBlank)
                throw SourceError(picture.source, "\"", picture.key, "\" is empty");
            // A picture that may be blank keeps one clear pixel, so that it still gets a place on
            // the page and an entry in the list.
            painted = {0, 0, 1, 1};
        }
        // The size of the whole frame is noted here because the cropped piece no longer has it.
        trims.push_back({painted, whole.width(), whole.height()});
        pieces.push_back(whole.cropped(painted));
        pieces.back().bleedColours();
    }

    const auto page = Page::pack(pieces);
    if (!page)
        throw SourceError(_folder, "the pictures do not fit ", Page::kMaxSize, " x ", Page::kMaxSize, " at ",
                          scale, "x");

    const std::string name = _folder.filename().string();
    page->raster.writePng(outputFolder / (name + ".png"));

    pugi::xml_document description;
    pugi::xml_node atlas = description.append_child("TextureAtlas");
    // The bare file name, without the folder, as the image lies beside the list.
    atlas.append_attribute("imagePath") = (name + ".png").c_str();
    for (std::size_t i = 0; i < _pictures.size(); ++i)
        describe(atlas.append_child("SubTexture"), _pictures[i], page->places[i], trims[i]);
    if (const fs::path file = outputFolder / (name + ".xml"); !description.save_file(file.c_str()))
        throw SourceError(file, "cannot be written");
}

} // namespace brenlow
