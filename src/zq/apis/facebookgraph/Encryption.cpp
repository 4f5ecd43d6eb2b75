/*
 * Turns text into Base64 of its DES cipher text and back, both under one deployment key.
 */
#include "zq/apis/facebookgraph/Encryption.h"

#include "platform/core/Runtime.h"
#include "platform/net/Crypto.h"
#include "platform/net/Encoding.h"

namespace brenlow {

namespace {

std::string key() {
    return runtime().deployment().text("cipher_key", "icecream");
}

} // namespace

std::string Encryption::encrypt(std::string_view text) {
    return encodeBase64(desEncrypt(key(), text));
}

std::optional<std::string> Encryption::decrypt(std::string_view cipherText) {
    const auto blocks = decodeBase64(cipherText);
    // Text that is not Base64 ends here, before the cipher sees it.
    return blocks ? desDecrypt(key(), *blocks) : std::nullopt;
}

} // namespace brenlow
