#pragma once

#include "platform/audio/Sound.h"
#include "platform/display/Bitmap.h"

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace brenlow {

/// An http or https address, or one in the application folder ("app:/assets/...").
struct ZqAssetUrl {
    std::string address;
};

/// An asset that is in memory already. Bytes are compressed texture data when they begin "ATF", else XML.
struct ZqEmbeddedAsset {
    std::string name;
    std::variant<std::shared_ptr<const Sound>, std::shared_ptr<const Bitmap>, std::string> content;
};

struct ZqEmbeddedAssets {
    std::string name;
    std::vector<ZqEmbeddedAsset> items;
};

/// The name under which a path or address is filed: its file name up to the first dot.
/// Throws `std::invalid_argument` when there is none to take.
std::string assetNameOf(std::string_view address);

/// The text after the last dot, in lower case.
std::string assetKindOf(std::string_view address);

/// The file that an address without a host stands for.
std::filesystem::path assetFileOf(const ZqAssetUrl& url);

} // namespace brenlow
