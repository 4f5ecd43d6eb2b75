#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brenlow {

/// The 32 bytes of the digest.
std::string sha256(std::string_view bytes);

/// Bytes that nobody can predict. They come from the system, not from the game's seeded chance.
std::string secretBytes(std::size_t count);

/// DES in ECB mode with PKCS#5 padding, which the leaderboard protocol prescribes. It only obscures; privacy
/// comes from https. Both throw `std::invalid_argument` for a key that is not 8 bytes long.
std::string desEncrypt(std::string_view key, std::string_view plain);
/// Nothing when the bytes are not whole blocks that end in a proper padding.
std::optional<std::string> desDecrypt(std::string_view key, std::string_view cipher);

} // namespace brenlow
