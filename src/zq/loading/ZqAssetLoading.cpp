// The asset manager's queue: from files and addresses into the raw stores.

#include "platform/display/BitmapFont.h"
#include "platform/net/HttpClient.h"
#include "zq/loading/ZqAssetManager.h"

#include <pugixml.hpp>

namespace brenlow {

namespace fs = std::filesystem;

namespace {

constexpr double kMillisecondsBetweenItems = 1;
/// An item's own progress stops short of its share, so that only the end of the run reports 1.
constexpr double kShareBeforeFiling = 0.99;
// One minute and 32 MiB (32 << 20 bytes) for an item from the web; files on disk are read without
// these limits.
constexpr HttpLimits kAssetLimits{.milliseconds = 60'000, .bytes = 32 << 20};

// Null when the text is not well-formed. load_buffer() parses a copy of its own, so the document
// may outlive `text`.
std::shared_ptr<const pugi::xml_document> parseXml(std::string_view text) {
    auto document = std::make_shared<pugi::xml_document>();
    return document->load_buffer(text.data(), text.size()) ? document : nullptr;
}

void reportCompressedTexture(const std::string& name) {
    reportError("Cannot upload \"", name, "\": this renderer takes no compressed texture data.");
}

} // namespace

// The hidden test comes before the folder test, so a folder such as ".cache" is skipped with all
// its contents. The kind is compared in lower case, which lets "HERO.PNG" through.
void ZqAssetManager::enqueue(const fs::path& entry) {
    // With an error code, exists() and is_directory() answer false on a failed lookup instead of
    // throwing.
    std::error_code ignored;
    const std::string fileName = entry.filename().string();
    if (!fs::exists(entry, ignored)) {
        reportError("File or directory not found: '", entry.string(), "'");
    } else if (fileName.starts_with('.')) {
        return;
    } else if (fs::is_directory(entry, ignored)) {
        enqueue(listFolder(entry));
    } else if (entry.has_extension() && std::ranges::count(SUPPORTED_EXTENSIONS, assetKindOf(fileName)) > 0) {
        push({assetNameOf(fileName), entry});
    } else {
        log("Ignoring unsupported file '", fileName, "'");
    }
}

// Neither the file's existence nor the extension is checked here. A missing file shows up as an IO
// error during the run, and an unlisted extension is tried as a picture by file().
void ZqAssetManager::enqueue(const ZqAssetUrl& url) {
    if (isWebAddress(url.address))
        push({assetNameOf(url.address), url});
    else
        push({assetNameOf(url.address), assetFileOf(url)});
}

void ZqAssetManager::enqueue(const ZqEmbeddedAssets& assets) {
    log("Looking for static embedded assets in '", assets.name, "'");
    for (const ZqEmbeddedAsset& asset : assets.items)
        push({asset.name, asset});
}

void ZqAssetManager::push(QueuedItem item) {
    log("Enqueuing '", item.name, "'");
    mRawAssets.push_back(std::move(item));
}

// The item count is fixed here and is what later ratios are measured against. An empty queue sets
// no timer, so the listener hears 1 before this call returns.
void ZqAssetManager::loadQueue(Progress onProgress) {
    graphicsDevice(); // Throws until there is one.
    _run = {.onProgress = std::move(onProgress), .itemCount = mRawAssets.size()};
    resume();
}

// Runs at the start and again after an item is finished with, and is the only place that sets the
// timer for loadNext(). That keeps items strictly one after another, even when an answer from the
// web comes late.
void ZqAssetManager::resume() {
    if (!mRawAssets.empty()) {
        runtime().timers().setTimeout(*this, kMillisecondsBetweenItems, [this] { loadNext(); });
        // With 4 items queued this gives 1 - 4/4 = 0 at the start and 1 - 3/4 = 0.25 after the
        // first.
        return report(1 - static_cast<double>(mRawAssets.size()) / static_cast<double>(_run.itemCount));
    }
    // Descriptions wait for the end of the run because the picture one of them names may be loaded
    // after it.
    if (_uploadsAtLoad)
        uploadDescriptions();
    // The listener may start the next run.
    if (const Progress onProgress = std::exchange(_run, {}).onProgress)
        onProgress(1);
}

void ZqAssetManager::report(double ratio) const {
    if (_run.onProgress)
        _run.onProgress(ratio);
}

void ZqAssetManager::loadNext() {
    // purge() can empty the queue while the timer is pending; resume() then ends the run.
    if (mRawAssets.empty())
        return resume();
    // The item leaves the queue before it is handled, as the sums in arrive() and resume() count
    // only those still waiting.
    const QueuedItem item = std::move(mRawAssets.back());
    mRawAssets.pop_back();

    if (const auto* path = std::get_if<fs::path>(&item.source)) {
        arrive(item.name, path->string(), readFile(*path), "it cannot be read");
    } else if (const auto* url = std::get_if<ZqAssetUrl>(&item.source)) {
        // Name and address are copied into the callback, since `item` may be gone when the answer
        // arrives.
        const auto onDone = [this, name = item.name, address = url->address](const HttpResult& result) {
            arrive(name, address, result.isOk() ? std::optional(result.body) : std::nullopt, result.error);
        };
        HttpClient::inst().get(*this, url->address, onDone, kAssetLimits);
    } else {
        fileEmbedded(std::get<ZqEmbeddedAsset>(item.source));
        resume();
    }
}

void ZqAssetManager::arrive(const std::string& name, const std::string& address,
                            std::optional<std::string> bytes, std::string_view failure) {
    if (bytes) {
        // With 4 items and 3 still waiting, this is 3 + 1 - 0.99 = 3.01, so 0.2475 is reported
        // just before resume() reports 0.25.
        const double itemsLeft = static_cast<double>(mRawAssets.size()) + 1 - kShareBeforeFiling;
        report(1 - itemsLeft / static_cast<double>(_run.itemCount));
        // Cleared for each item, or the reason left by an earlier picture would be printed for
        // this one.
        _run.decodeFailure.clear();
        if (!file(name, assetKindOf(address), std::move(*bytes)))
            reportError("Skipping ", address, ": it cannot be decoded",
                        _run.decodeFailure.empty() ? "" : concat(" (", _run.decodeFailure, ")"));
    } else {
        reportError("IO error: ", address, ": ", failure);
    }
    resume();
}

// Gives false only for content that cannot be decoded; a clash of picture names throws instead. A
// kind that is not named here is handed to the picture decoder.
bool ZqAssetManager::file(const std::string& name, std::string_view kind, std::string bytes) {
    if (kind == "fnt" || kind == "xml") {
        const XmlPointer document = parseXml(bytes);
        if (!document)
            return false;
        (kind == "fnt" ? rawFonts : rawXMLs).emplace(name, document);
        // Remembered for uploadDescriptions(), which reads only this list; "fnt" files wait in
        // rawFonts for registerFont().
        if (kind == "xml")
            _run.xmls.push_back(document);
    } else if (kind == "mp3") {
        const SoundPointer sound = Sound::decode(std::move(bytes));
        if (!sound)
            return false;
        addSound(name, sound);
    } else if (kind == "atf") {
        rawATFs.emplace(name, std::move(bytes));
        if (_uploadsAtLoad)
            reportCompressedTexture(name);
    } else {
        const auto bitmap = decodeImage(bytes, kMaxImageSide, &_run.decodeFailure);
        if (!bitmap)
            return false;
        // Names carry no folder or extension, so "ui/hero.png" and "map/hero.jpg" clash here. For
        // XML, fonts and sounds, emplace() quietly keeps the first.
        if (!rawBitmaps.emplace(name, bitmap).second)
            throw std::runtime_error("Duplicate AFT name: " + name);
        if (_uploadsAtLoad)
            addTexture(name, Texture::fromBitmap(bitmap, scaleFactor));
    }
    return true;
}

// Sounds and pictures go straight to the finished stores. A picture filed this way has no raw
// bitmap, so once its texture is disposed it cannot be built again.
void ZqAssetManager::fileEmbedded(const ZqEmbeddedAsset& asset) {
    if (const auto* sound = std::get_if<SoundPointer>(&asset.content))
        return addSound(asset.name, *sound);
    if (const auto* bitmap = std::get_if<std::shared_ptr<const Bitmap>>(&asset.content))
        return addTexture(asset.name, Texture::fromBitmap(*bitmap, scaleFactor));

    const auto& bytes = std::get<std::string>(asset.content);
    if (bytes.starts_with("ATF"))
        return reportCompressedTexture(asset.name);
    // Checked here because file() would keep the first document without a word.
    if (rawXMLs.contains(asset.name))
        throw std::runtime_error("Duplicate XML name: " + asset.name);
    if (!file(asset.name, "xml", bytes))
        reportError("Skipping ", asset.name, ": it cannot be decoded");
}

// Makes atlases and fonts from the XML documents of this run and files them under the name of the
// picture they refer to, not under that of the XML file.
void ZqAssetManager::uploadDescriptions() {
    const auto rootName = [](const XmlPointer& xml) {
        return std::string_view(xml->document_element().name());
    };
    // Atlases come first; within both groups the documents keep the order in which they were
    // loaded.
    std::stable_partition(_run.xmls.begin(), _run.xmls.end(),
                          [&](const XmlPointer& xml) { return rootName(xml) == "TextureAtlas"; });

    for (const XmlPointer& xml : _run.xmls) {
        const pugi::xml_node root = xml->document_element();
        const bool isAtlas = rootName(xml) == "TextureAtlas";
        if (!isAtlas && rootName(xml) != "font")
            throw std::runtime_error(concat("XML contents not recognized: ", rootName(xml)));

        // A missing node or attribute gives an empty value in pugixml, and assetNameOf() then
        // throws. Only the first page of a font is read.
        const auto image =
            isAtlas ? root.attribute("imagePath") : root.child("pages").child("page").attribute("file");
        const std::string name = assetNameOf(image.value());
        const Texture texture = getTexture(name);
        if (!texture)
            reportError("Skipping the description of \"", name, "\": its picture is missing");
        else if (isAtlas)
            addTextureAtlas(name, std::make_shared<TextureAtlas>(texture, root));
        else
            FontRegistry::inst().add(name, std::make_shared<BitmapFont>(texture, root));
        // Drops the plain entry, so that getTextureNames() does not list an atlas's picture next
        // to its parts. A later getTexture() builds a separate texture if the raw bitmap is there.
        removeTexture(name);
    }
}

} // namespace brenlow
