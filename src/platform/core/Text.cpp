/*
 * Stateless helpers that format numbers and join, lower-case and decode text, none of them
 * dependent on the locale.
 */
#include "platform/core/Text.h"

#include <array>
#include <bit>
#include <charconv>

namespace brenlow {

std::string numberText(double value) {
    // Room for the longest double in plain notation.
    std::array<char, 400> digits{};
    // Without a precision, `to_chars` gives the fewest digits that read back exactly, and the
    // fixed format rules out an exponent. It writes no terminator, so `result.ptr` marks the end.
    const auto result =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    return {digits.data(), result.ptr};
}

std::string joinTexts(const std::vector<std::string>& texts, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i)
        joined.append(i > 0 ? separator : "").append(texts[i]);
    return joined;
}

std::string toLowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return lower;
}

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto byteAt = [text](std::size_t index) { return static_cast<unsigned char>(text[index]); };

    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = byteAt(i++);
        // The leading one bits give the sequence length. 0xE2 has three, so its payload is 2;
        // followed by 0x82 and 0xAC it yields 0x20AC.
        const int length = std::countl_one(lead);
        if (length == 0) {
            decoded += lead;
            continue;
        }
        char32_t code = lead & (0xFF >> length);
        int read = 1;
        // A byte that is no continuation is left unread, so it starts the next character instead
        // of being lost with a broken one.
        for (; read < length && i < text.size() && (byteAt(i) & 0xC0) == 0x80; ++read)
            code = code << 6 | (byteAt(i++) & 0x3F);
        // Length 1 is a continuation byte without a lead, and lengths above 4 do not exist in
        // UTF-8.
        decoded += length >= 2 && length <= 4 && read == length ? code : kReplacement;
    }
    return decoded;
}

} // namespace brenlow
