/*
 * Turns bytes into text that can travel in addresses and forms, and turns base64 and hex back into
 * bytes. Form encoding is percent encoding applied to each name and value, so the "&" and "=" that
 * join them cannot be confused with their content. Both decoders run through one template, which
 * gives either the whole result or nothing.
 */
#include "platform/net/Encoding.h"

#include "platform/net/Bytes.h"

#include <nettle/base16.h>
#include <nettle/base64.h>

namespace brenlow {

namespace {

bool isUnreserved(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
           (letter >= '0' && letter <= '9') ||
           std::string_view("-._~").find(letter) != std::string_view::npos;
}

/// Runs one of nettle's decoders, none of which writes more bytes than it reads.
template <class Context, class Update>
std::optional<std::string> decode(std::string_view text, void (*init)(Context*), Update update,
                                  int (*finish)(Context*)) {
    Context context;
    init(&context);
    std::string bytes(text.size(), '\0');
    std::size_t size = bytes.size();
    // `size` holds the number of bytes written afterwards. The last step refuses text that stops
    // inside a group, such as an odd number of hex digits.
    if (!update(&context, &size, writableBytes(bytes), text.size(), text.data()) || !finish(&context))
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

} // namespace

std::string percentEncode(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char letter : text) {
        // A plain char may be negative, which would spoil the index into the digits. The byte 0xC3
        // is 195 here: 195 / 16 = 12 and 195 % 16 = 3 give "%C3".
        const auto byte = static_cast<unsigned char>(letter);
        if (isUnreserved(letter))
            encoded += letter;
        else
            encoded += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
    return encoded;
}

std::string encodeForm(const FormFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields)
        form += (form.empty() ? "" : "&") + percentEncode(name) + "=" + percentEncode(value);
    return form;
}

std::string encodeBase64(std::string_view bytes) {
    // Padding counts too: four bytes need eight characters.
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), unsignedBytes(bytes));
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    return decode(text, base64_decode_init, base64_decode_update, base64_decode_final);
}

std::string encodeHex(std::string_view bytes) {
    std::string text(BASE16_ENCODE_LENGTH(bytes.size()), '\0');
    base16_encode_update(text.data(), bytes.size(), unsignedBytes(bytes));
    return text;
}

std::optional<std::string> decodeHex(std::string_view text) {
    return decode(text, base16_decode_init, base16_decode_update, base16_decode_final);
}

} // namespace brenlow
