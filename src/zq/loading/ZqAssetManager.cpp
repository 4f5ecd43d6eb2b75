/*
 * Keeps assets in two layers: raw stores that loading fills, and textures and atlases that the
 * getters build from them on first request and cache under the same name. A picture finds its
 * atlas or font description by having the same name. In the cached stores an absent name differs
 * from one with an empty value: the first is built from its raw picture, the second is returned
 * empty. dispose() leaves such empty values, while the remove and dispose methods for a single
 * name erase the entry.
 */
#include "zq/loading/ZqAssetManager.h"

#include "platform/audio/Mixer.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Stage.h"

#include <pugixml.hpp>

namespace brenlow {

namespace {

// Gives an empty value for an unknown name, so the caller cannot tell it from a name that
// dispose() has emptied. The result is a copy, which stays valid when the entry is erased.
template <class Store>
typename Store::mapped_type lookUp(const Store& store, std::string_view name) {
    const auto found = store.find(name);
    return found == store.end() ? typename Store::mapped_type{} : found->second;
}

template <class Store>
void collectNames(const Store& store, std::string_view prefix, std::vector<std::string>& names) {
    for (const auto& entry : store)
        if (entry.first.starts_with(prefix))
            names.push_back(entry.first);
}

// Names that differ only in case keep their incoming order: "b", "A", "a" becomes "A", "a", "b".
std::vector<std::string> sortedWithoutCase(std::vector<std::string> names) {
    std::ranges::stable_sort(names, {}, [](const std::string& name) { return toLowerCase(name); });
    return names;
}

constexpr std::string_view kDisposedOutside =
    "The name exists but the texture doesn't, this means it has been disposed outside AssetManager: ";

} // namespace

// The descriptions are cleared separately because purge() leaves them in place.
void ZqAssetManager::init(double scale, bool mipMaps, bool uploadAtLoad, bool isVerbose) {
    scaleFactor = scale > 0 ? scale : mainStage().contentScaleFactor();
    useMipMaps = mipMaps;
    _uploadsAtLoad = uploadAtLoad;
    verbose = isVerbose;
    renew();
    purge();
    rawXMLs.clear();
    rawFonts.clear();
}

Texture ZqAssetManager::getTexture(std::string_view name) {
    // Uses find() rather than lookUp(), because an emptied entry has to count as a hit: it is
    // logged and returned empty, not rebuilt.
    if (const auto cached = mTextures.find(name); cached != mTextures.end()) {
        if (!cached->second)
            log("getTexture: ", kDisposedOutside, name);
        return cached->second;
    }
    if (const auto bitmap = lookUp(rawBitmaps, name)) {
        if (rawXMLs.contains(name))
            log("getTexture: WARNING, texture is actually a TextureAtlas. You should use getTextureAtlas() "
                "instead: ",
                name);
        return mTextures[std::string(name)] = Texture::fromBitmap(bitmap, scaleFactor);
    }
    // Compressed data only changes the log line; no texture is made from it.
    if (rawATFs.contains(name))
        log("getTexture: Found name in rawATFs: ", name);
    else
        log("getTexture: Did not find name in rawBitmaps, it may be part of a texture atlas. Try: "
            "getTextureAtlas( "
            "ATLAS_NAME ).getTexture( NAME ): ",
            name);
    return {};
}

// Looks for a cached atlas first, then for the raw picture, then for the description. The picture
// and the XML must share a name, as "menu.png" and "menu.xml" do.
ZqAssetManager::AtlasPointer ZqAssetManager::getTextureAtlas(std::string_view name) {
    log("getTextureAtlas: get atlas: ", name);
    if (const auto cached = mAtlases.find(name); cached != mAtlases.end()) {
        if (!cached->second)
            log("getTextureAtlas: ", kDisposedOutside, name);
        return cached->second;
    }
    // A raw picture emptied by dispose() counts as missing here and throws too.
    const auto bitmap = lookUp(rawBitmaps, name);
    if (!bitmap)
        throw std::runtime_error(concat("getTextureAtlas: Name not found in raw bitmaps: ", name));
    const XmlPointer description = lookUp(rawXMLs, name);
    if (!description) {
        log("getTextureAtlas: did not find name in rawXmls so could not make atlas: ", name);
        return nullptr;
    }
    log("getTextureAtlas: name exists in rawXmls.");
    // The atlas gets a texture of its own, apart from the one getTexture() may have cached under
    // this name.
    return mAtlases[std::string(name)] = std::make_shared<TextureAtlas>(
               Texture::fromBitmap(bitmap, scaleFactor), description->document_element());
}

ZqAssetManager::AtlasPointer ZqAssetManager::requireTextureAtlas(std::string_view name) {
    // getTextureAtlas() is called only when there is a raw picture, since it could otherwise throw
    // its own message. Without one, an atlas made earlier is still found, for example after
    // releaseRawBitmap().
    auto atlas = lookUp(rawBitmaps, name) ? getTextureAtlas(name) : lookUp(mAtlases, name);
    if (!atlas || atlas->getNames().empty())
        throw std::runtime_error(concat("The atlas \"", name, "\" is missing or damaged."));
    return atlas;
}

ZqAssetManager::SoundPointer ZqAssetManager::getSound(std::string_view name) const {
    return lookUp(mSounds, name);
}

// Names passed in are kept and sorted among the others, and duplicates stay. Emptied textures are
// still listed, but emptied atlases have no part names to give.
std::vector<std::string> ZqAssetManager::getTextureNames(std::string_view prefix,
                                                         std::vector<std::string> names) const {
    collectNames(mTextures, prefix, names);
    for (const auto& [name, atlas] : mAtlases)
        if (atlas)
            std::ranges::move(atlas->getNames(prefix), std::back_inserter(names));
    return sortedWithoutCase(std::move(names));
}

std::vector<std::string> ZqAssetManager::getSoundNames(std::string_view prefix) const {
    std::vector<std::string> names;
    collectNames(mSounds, prefix, names);
    return sortedWithoutCase(std::move(names));
}

std::shared_ptr<SoundChannel> ZqAssetManager::playSound(std::string_view name,
                                                        const PlayOptions& options) const {
    const SoundPointer sound = getSound(name);
    return sound ? Mixer::inst().play(sound, options) : nullptr;
}

// A font without its page or description is passed over; a damaged one throws and ends the loop.
void ZqAssetManager::registerAllFonts() {
    log("registerAllFonts.");
    for (const auto& [name, description] : rawFonts)
        registerFont(name);
}

// The page picture must have the name of the font file. It is fetched through getTexture(), so it
// stays cached as a texture as well.
void ZqAssetManager::registerFont(const std::string& name) {
    log("registerFont: ", name);
    const XmlPointer description = lookUp(rawFonts, name);
    const Texture page = getTexture(name);
    if (!description || !page) {
        log("registerFont: Error, font could not be created:", name);
        return;
    }
    try {
        FontRegistry::inst().add(name, std::make_shared<BitmapFont>(page, description->document_element()));
    } catch (const std::runtime_error& damage) {
        // Thrown again with the font's name, which the inner message need not contain.
        throw std::runtime_error(concat("The font \"", name, "\" is damaged: ", damage.what(), "."));
    }
}

// A name emptied by dispose() still counts as present, so it has to be removed before it can be
// added again. The same holds for atlases.
void ZqAssetManager::addTexture(const std::string& name, const Texture& texture) {
    log("Adding texture '", name, "'");
    if (!mTextures.emplace(name, texture).second)
        throw std::runtime_error("Duplicate texture name: " + name);
}

void ZqAssetManager::addTextureAtlas(const std::string& name, AtlasPointer atlas) {
    log("Adding texture atlas '", name, "'");
    if (!mAtlases.emplace(name, std::move(atlas)).second)
        throw std::runtime_error("Duplicate texture atlas name: " + name);
}

void ZqAssetManager::addSound(const std::string& name, SoundPointer sound) {
    log("Adding sound '", name, "'");
    mSounds.emplace(name, std::move(sound));
}

void ZqAssetManager::disposeTexture(const std::string& name, bool keepRaw) {
    if (mTextures.erase(name) == 0)
        return;
    log("disposeTexture(). mTextures: ", name);
    if (!keepRaw && rawBitmaps.erase(name) > 0)
        log("disposeTexture(). rawBitmaps: ", name);
}

// The two stores are handled independently: without `keepRaw` the raw picture goes even when no
// atlas was built from it.
void ZqAssetManager::disposeTextureAtlas(const std::string& name, bool keepRaw) {
    if (mAtlases.erase(name) > 0)
        log("disposeTextureAtlas(). mAtlases: ", name);
    if (!keepRaw && rawBitmaps.erase(name) > 0)
        log("disposeTextureAtlas(). rawBitmaps: ", name);
}

// The atlas is built first if need be, because it cannot be made once the raw picture is gone. If
// it is missing or damaged this throws before anything is released.
void ZqAssetManager::releaseRawBitmap(const std::string& name) {
    requireTextureAtlas(name)->texture().page()->keepOnlyOnDevice();
    rawBitmaps.erase(name);
}

// Leaves the current run alone: a pending loadNext() finds the queue empty and finishes it. Since
// the descriptions stay, an atlas can be built again once its picture is reloaded.
void ZqAssetManager::purge() {
    mRawAssets.clear();
    mTextures.clear();
    mAtlases.clear();
    mSounds.clear();
    rawATFs.clear();
    rawBitmaps.clear();
}

// Sounds and compressed data are left as they are. The raw pictures are emptied too, so nothing is
// rebuilt until the names are erased and the pictures loaded again.
void ZqAssetManager::dispose() {
    const auto release = [](auto& store) {
        for (auto& entry : store)
            entry.second = {};
    };
    release(mTextures);
    release(mAtlases);
    release(rawBitmaps);
}

} // namespace brenlow
