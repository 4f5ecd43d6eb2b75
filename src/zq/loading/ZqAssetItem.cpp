/*
 * Turns paths and addresses into what the loader needs: a name to file an asset under, a kind that
 * picks its decoder, and a file on disk.
 */
#include "zq/loading/ZqAssetItem.h"

#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

#include <stdexcept>

namespace brenlow {

namespace {

std::string withBlanks(std::string_view address) {
    std::string text(address);
    for (auto at = text.find("%20"); at != std::string::npos; at = text.find("%20", at))
        text.replace(at, 3, " ");
    return text;
}

// Bytes from 0x80 up are refused first, so a name ends at the first accented letter.
bool isNameCharacter(unsigned char letter) {
    return letter < 0x80 && (std::isalnum(letter) || std::isspace(letter) || letter == '_' || letter == '-');
}

} // namespace

std::string assetNameOf(std::string_view address) {
    const std::string text = withBlanks(address);
    auto start = std::find_if(text.begin(), text.end(), isNameCharacter);
    if (start == text.end())
        throw std::invalid_argument(concat("Could not extract name from String '", address, "'"));
    // Moves the start to the last name character that follows a slash: in "app:/ui/hero.big.png"
    // it goes from "app" to "ui" to "hero", and the dot then ends the name.
    for (auto at = start + 1; at < text.end(); ++at)
        if ((at[-1] == '/' || at[-1] == '\\') && isNameCharacter(*at))
            start = at;
    return {start, std::find_if_not(start, text.end(), isNameCharacter)};
}

std::string assetKindOf(std::string_view address) {
    // Without a dot, rfind() gives npos and npos + 1 wraps to 0, so the whole address comes back.
    return toLowerCase(address.substr(address.rfind('.') + 1));
}

std::filesystem::path assetFileOf(const ZqAssetUrl& url) {
    std::string_view address = url.address;
    for (const std::string_view scheme : {"app:/", "file://"})
        if (address.starts_with(scheme))
            address.remove_prefix(scheme.size());
    return runtime().applicationFolder() / withBlanks(address);
}

} // namespace brenlow
