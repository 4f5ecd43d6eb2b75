/*
 * Turns a JSON file into settings and stops at the first fault, checking the reading, then the
 * outer shape, then each member. The result is built in a local, so a fault never hands the caller
 * a half-filled one.
 */
#include "platform/core/Deployment.h"

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace brenlow {

Deployment Deployment::load(const std::filesystem::path& file) {
    const auto fault = [&file](const auto&... what) {
        return std::runtime_error(concat("Deployment file ", file.string(), ": ", what...));
    };
    const auto content = readFile(file);
    if (!content)
        throw fault("cannot be read");
    const Json settings = parseJson(*content);
    if (!settings.is_object())
        throw fault("not a JSON object");

    const auto isText = [](const Json& value) { return value.is_string(); };
    Deployment deployment;
    for (const auto& [key, value] : settings.items()) {
        if (key == "friends") {
            // An empty list passes, since `all_of` holds for no elements; one number among the
            // texts refuses the whole file.
            if (!value.is_array() || !std::all_of(value.begin(), value.end(), isText))
                throw fault("\"friends\" must be a list of texts");
            value.get_to(deployment.friends);
        } else if (isText(value)) {
            value.get_to(deployment.texts[key]);
        } else {
            throw fault(writeJson(key), " must be a text");
        }
    }
    return deployment;
}

std::string Deployment::text(const std::string& key, const std::string& fallback) const {
    // A key that is present with an empty text counts as found, so the fallback is not used.
    const auto found = texts.find(key);
    return found == texts.end() ? fallback : found->second;
}

} // namespace brenlow
