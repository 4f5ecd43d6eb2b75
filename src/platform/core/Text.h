#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brenlow {

/// The shortest plain decimal text that reads back as `value`: 1.4, 2, -0.001.
std::string numberText(double value);

/// Joins texts and numbers: concat("Day ", 3).
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    const auto append = [&text]<class Piece>(const Piece& piece) {
        if constexpr (std::is_floating_point_v<Piece>)
            text += numberText(piece);
        else if constexpr (std::is_same_v<Piece, bool>)
            text += piece ? "true" : "false";
        else if constexpr (std::is_integral_v<Piece> && !std::is_same_v<Piece, char>)
            text += std::to_string(piece);
        else
            text += piece;
    };
    (append(pieces), ...);
    return text;
}

std::string joinTexts(const std::vector<std::string>& texts, std::string_view separator);

/// ASCII letters only; every other byte stays.
std::string toLowerCase(std::string_view text);

/// A malformed sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

} // namespace brenlow
