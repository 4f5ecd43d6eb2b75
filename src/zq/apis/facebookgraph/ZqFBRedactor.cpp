/*
 * Blanks private data in two ways: redact works on finished text, with the secrets collected by
 * addSecret, and withoutPrivateMembers works on JSON by member name.
 */
#include "zq/apis/facebookgraph/ZqFBRedactor.h"

#include <nlohmann/json.hpp>

namespace brenlow {

namespace {

constexpr std::string_view kBlank = "***";

std::string withoutText(std::string_view text, std::string_view secret) {
    std::string kept;
    for (auto at = text.find(secret); at != std::string_view::npos; at = text.find(secret)) {
        kept.append(text.substr(0, at)).append(kBlank);
        text.remove_prefix(at + secret.size());
    }
    return kept.append(text);
}

// Each break character counts as a word of its own, so the loop moves on by at least one
// character. "to a@b, ok" becomes "to ***, ok".
std::string withoutAddresses(std::string_view text) {
    constexpr std::string_view kWordBreaks = " \t\r\n\",:;<>()[]{}";
    std::string kept;
    while (!text.empty()) {
        const std::string_view word =
            text.substr(0, std::max<std::size_t>(text.find_first_of(kWordBreaks), 1));
        kept += word.find('@') == std::string_view::npos ? word : kBlank;
        text.remove_prefix(word.size());
    }
    return kept;
}

} // namespace

void ZqFBRedactor::addSecret(const std::string& secret) {
    // An empty secret would be found at every position, and withoutText would never end.
    if (secret.empty())
        return;
    // The escaped form is kept as well, without its outer quotes, so that a secret containing a
    // quote is also found inside JSON text.
    const std::string quoted = writeJson(secret);
    _secrets.insert({secret, quoted.substr(1, quoted.size() - 2)});
}

std::string ZqFBRedactor::redact(std::string text) const {
    for (const std::string& secret : _secrets)
        text = withoutText(text, secret);
    return withoutAddresses(text);
}

Json ZqFBRedactor::withoutPrivateMembers(Json value) {
    // Names must match exactly, capitals included.
    if (value.is_object())
        for (const char* name : {"token", "access_token", "email", "user_email"})
            value.erase(name);
    if (value.is_structured())
        for (Json& inner : value)
            inner = withoutPrivateMembers(std::move(inner));
    return value;
}

} // namespace brenlow
