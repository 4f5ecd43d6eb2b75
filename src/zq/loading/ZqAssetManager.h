#pragma once

#include "platform/audio/SoundChannel.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/TextureAtlas.h"
#include "zq/loading/ZqAssetItem.h"

#include <array>

namespace pugi {
class xml_document;
}

namespace brenlow {

/// Loads pictures, atlases, fonts and sounds and holds them by name. Loading fills raw stores; a texture or
/// an atlas is built from them when it is first asked for, and kept until it is disposed.
class ZqAssetManager : public Singleton<ZqAssetManager>, private Owner {
public:
    using Progress = std::function<void(double ratio)>;
    using AtlasPointer = std::shared_ptr<const TextureAtlas>;
    using SoundPointer = std::shared_ptr<const Sound>;

    static constexpr std::array<std::string_view, 7> SUPPORTED_EXTENSIONS{"png", "jpg", "jpeg", "atf",
                                                                          "mp3", "xml", "fnt"};

    ZqAssetManager() : Singleton("The asset manager can only be reached through inst.") {}

    /// Empties every store. A scale of 0 or less takes the stage's. With `uploadAtLoad`, textures, atlases
    /// and fonts are made while loading instead of on request.
    void init(double scale = 1, bool mipMaps = false, bool uploadAtLoad = false, bool isVerbose = false);

    // Loading.

    /// A file, or a folder with all that is in it. Hidden and unsupported files are skipped.
    void enqueue(const std::filesystem::path& entry);
    void enqueue(const ZqAssetUrl& url);
    void enqueue(const ZqEmbeddedAssets& assets);
    template <class Item>
    void enqueue(const std::vector<Item>& items) {
        for (const Item& item : items)
            enqueue(item);
    }
    template <class First, class Second, class... Rest>
    void enqueue(const First& first, const Second& second, const Rest&... rest) {
        enqueue(first);
        enqueue(second, rest...);
    }
    /// Loads the queue from its end, one item between frames at a time. `onProgress` hears 0 at once and
    /// exactly 1 at the end. An item that cannot be read or decoded is reported and skipped.
    void loadQueue(Progress onProgress = {});

    // Asking.

    /// Null for a name that was not loaded as a picture of its own.
    Texture getTexture(std::string_view name);
    /// Throws when no picture of that name is loaded; null when it has no description.
    AtlasPointer getTextureAtlas(std::string_view name);
    /// For an atlas that the caller cannot do without: throws one clear line when it is missing.
    AtlasPointer requireTextureAtlas(std::string_view name);
    SoundPointer getSound(std::string_view name) const;
    std::vector<std::string> getTextureNames(std::string_view prefix = {},
                                             std::vector<std::string> names = {}) const;
    std::vector<std::string> getSoundNames(std::string_view prefix = {}) const;
    /// Plays straight on the mixer, outside the sound controller. Null for a sound that was not loaded.
    std::shared_ptr<SoundChannel> playSound(std::string_view name, const PlayOptions& options = {}) const;

    void registerAllFonts();
    void registerFont(const std::string& name);

    // Adding and letting go. Pictures that are still shown keep their share of a texture.

    /// Both throw for a name that is present.
    void addTexture(const std::string& name, const Texture& texture);
    void addTextureAtlas(const std::string& name, AtlasPointer atlas);
    /// The first sound of a name stays.
    void addSound(const std::string& name, SoundPointer sound);
    void removeTexture(const std::string& name) { mTextures.erase(name); }
    void removeTextureAtlas(const std::string& name) { mAtlases.erase(name); }
    void removeSound(const std::string& name) { mSounds.erase(name); }

    /// With the raw picture kept, the next request builds it again; without, it must be loaded again.
    void disposeTexture(const std::string& name, bool keepRaw = true);
    void disposeTextureAtlas(const std::string& name, bool keepRaw = true);
    /// For an atlas that will never be rebuilt or filtered: it stays, and its raw picture goes once it is
    /// drawn.
    void releaseRawBitmap(const std::string& name);
    /// Forgets the queue and everything but the descriptions of atlases and fonts.
    void purge();
    /// Frees every texture, atlas and raw picture, and keeps their names.
    void dispose();

    /// Texture pixels to the logical pixel.
    double scaleFactor = 1;
    /// Kept as a setting; the renderer has no mipmaps.
    bool useMipMaps = false;
    /// Writes the manager's log lines to the debug console.
    bool verbose = false;

private:
    template <class T>
    using Store = std::map<std::string, T, std::less<>>;
    using XmlPointer = std::shared_ptr<const pugi::xml_document>;

    struct QueuedItem {
        std::string name;
        std::variant<std::filesystem::path, ZqAssetUrl, ZqEmbeddedAsset> source;
    };
    struct Run {
        Progress onProgress;
        std::size_t itemCount = 0;
        std::vector<XmlPointer> xmls;
        /// Why the picture being filed could not be decoded.
        std::string decodeFailure;
    };

    template <class... Pieces>
    void log(const Pieces&... pieces) const {
        if (verbose)
            trace("[ZqAssetManager] ", pieces...);
    }

    // ZqAssetLoading.cpp
    void push(QueuedItem item);
    void resume();
    void report(double ratio) const;
    void loadNext();
    void arrive(const std::string& name, const std::string& address, std::optional<std::string> bytes,
                std::string_view failure);
    bool file(const std::string& name, std::string_view kind, std::string bytes);
    void fileEmbedded(const ZqEmbeddedAsset& asset);
    void uploadDescriptions();

    bool _uploadsAtLoad = false;
    Run _run;
    std::vector<QueuedItem> mRawAssets;
    Store<std::shared_ptr<const Bitmap>> rawBitmaps;
    Store<std::string> rawATFs;
    Store<XmlPointer> rawXMLs;
    Store<XmlPointer> rawFonts;
    Store<Texture> mTextures;
    Store<AtlasPointer> mAtlases;
    Store<SoundPointer> mSounds;
};

} // namespace brenlow
