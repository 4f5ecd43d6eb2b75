#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brenlow {

/// The payload cipher of the leaderboard protocol: DES under the deployment's `cipher_key`, as Base64.
class Encryption {
public:
    static std::string encrypt(std::string_view text);
    /// Nothing for a text that is no cipher text under this key.
    static std::optional<std::string> decrypt(std::string_view cipherText);
};

} // namespace brenlow
