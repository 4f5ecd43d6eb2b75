/*
 * Wraps nettle's hashing and DES for byte strings, and draws random bytes from the system.
 * Encryption pads the text to whole blocks, and decryption checks and strips that padding.
 */
#include "platform/net/Crypto.h"

#include "platform/net/Bytes.h"

#include <nettle/des.h>
#include <nettle/sha2.h>

#include <random>
#include <stdexcept>

namespace brenlow {

namespace {

des_ctx keySchedule(std::string_view key) {
    if (key.size() != DES_KEY_SIZE)
        throw std::invalid_argument("The cipher key must be 8 characters long.");
    des_ctx schedule;
    des_set_key(&schedule, unsignedBytes(key));
    return schedule;
}

// Each byte holds the length of the padding: three bytes of value 3, for example.
std::string padding(std::size_t length) {
    return std::string(length, static_cast<char>(length));
}

} // namespace

std::string sha256(std::string_view bytes) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), unsignedBytes(bytes));
    std::string digest(SHA256_DIGEST_SIZE, '\0');
    sha256_digest(&context, digest.size(), writableBytes(digest));
    return digest;
}

std::string secretBytes(std::size_t count) {
    std::random_device entropy;
    std::string bytes(count, '\0');
    // Each draw supplies one byte, its lowest eight bits.
    for (char& byte : bytes)
        byte = static_cast<char>(entropy());
    return bytes;
}

std::string desEncrypt(std::string_view key, std::string_view plain) {
    const des_ctx schedule = keySchedule(key);
    // Padding is added even to whole blocks, so that it can always be removed: 5 bytes gain 3, and
    // 8 bytes gain 8.
    std::string blocks = std::string(plain) + padding(DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE);
    des_encrypt(&schedule, blocks.size(), writableBytes(blocks), unsignedBytes(blocks));
    return blocks;
}

std::optional<std::string> desDecrypt(std::string_view key, std::string_view cipher) {
    const des_ctx schedule = keySchedule(key);
    // Even an empty text encrypts to one block, so empty input is refused. This also keeps `back`
    // below from an empty string.
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0)
        return std::nullopt;
    std::string plain(cipher.size(), '\0');
    des_decrypt(&schedule, plain.size(), writableBytes(plain), unsignedBytes(cipher));

    // The cast keeps bytes above 127 from turning negative and then into huge sizes.
    const std::size_t padded = static_cast<unsigned char>(plain.back());
    // If the last byte is 3, the last three bytes must all be 3.
    if (padded == 0 || padded > DES_BLOCK_SIZE || !plain.ends_with(padding(padded)))
        return std::nullopt;
    plain.resize(plain.size() - padded);
    return plain;
}

} // namespace brenlow
