#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brenlow {

/// We keep bytes in strings; nettle wants them unsigned.
inline const std::uint8_t* unsignedBytes(std::string_view bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

inline std::uint8_t* writableBytes(std::string& bytes) {
    return reinterpret_cast<std::uint8_t*>(bytes.data());
}

} // namespace brenlow
