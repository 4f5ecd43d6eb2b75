/*
 * Turns the text of a layer's options into strings, numbers, lists and curves. The typed readers
 * go through one lookup, which notes the key as read and applies the fallback, and through one
 * number parser, which also draws ranges. Once everything has been read, the noted keys show which
 * options nobody asked for.
 */
#include "bake/sound/Options.h"

#include <charconv>
#include <sstream>

namespace brenlow {

// A separator at the very end adds no empty piece, and an empty text gives no pieces at all;
// `a,,b` does keep its empty middle.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

std::string Options::text(const std::string& key, const char* fallback) {
    // Noted before the lookup, so a key counts as read even when its fallback is used. An option
    // set to an empty value is treated as missing.
    _read.insert(key);
    if (has(key) && !_layer.options.at(key).empty())
        return _layer.options.at(key);
    if (!fallback)
        throw std::runtime_error(_layer.name + " needs " + key + '=');
    return fallback;
}

double Options::number(const std::string& key, const char* fallback) {
    return parse(text(key, fallback));
}

double Options::positive(const std::string& key, const char* fallback) {
    const double value = number(key, fallback);
    if (value <= 0)
        throw std::runtime_error(key + " must be above 0");
    return value;
}

int Options::integer(const std::string& key, const char* fallback) {
    return static_cast<int>(std::lround(number(key, fallback)));
}

std::vector<double> Options::numbers(const std::string& key, const char* fallback) {
    std::vector<double> values;
    for (const std::string& item : split(text(key, fallback), ','))
        values.push_back(parse(item));
    return values;
}

std::vector<std::pair<double, double>> Options::pairs(const std::string& key, const char* fallback) {
    std::vector<std::pair<double, double>> values;
    for (const std::string& item : split(text(key, fallback), ',')) {
        const auto halves = split(item, ':');
        if (halves.size() != 2)
            throw std::runtime_error(key + " takes pairs such as 1:0.5");
        // Parsed ahead of the second half, so that two ranges in one pair draw their chances in a
        // fixed order.
        const double first = parse(halves[0]);
        values.emplace_back(first, parse(halves[1]));
    }
    return values;
}

Contour Options::contour(const std::string& key, const char* fallback) {
    const auto items = split(text(key, fallback), ',');
    // Three items stand at 0, 0.5 and 1; a single one stands at 0, the max avoiding a division by
    // zero.
    const double spacing = 1 / std::max(static_cast<double>(items.size()) - 1, 1.0);
    Contour contour;
    for (const std::string& item : items) {
        const std::size_t colon = item.find(':');
        const bool isPinned = colon != std::string::npos;
        // An unpinned point keeps the place its index gives it, whatever its neighbours are pinned
        // to. So `0.6:1,0,0` is refused: its second point would stand at 0.5, before the first.
        const double progress =
            isPinned ? parse(item.substr(0, colon)) : spacing * static_cast<double>(contour.points.size());
        if (!contour.points.empty() && progress <= contour.points.back().progress)
            throw std::runtime_error("the points of " + key + " are out of order");
        contour.points.push_back({progress, parse(isPinned ? item.substr(colon + 1) : item)});
    }
    return contour;
}

std::vector<int> Options::indices(const std::string& key) {
    std::vector<int> values;
    for (const std::string& item : split(text(key), ',')) {
        // Without a dash, find gives npos, and npos + 1 wraps to 0, so both ends read the whole
        // item and `8` becomes a range of one.
        const double last = parse(item.substr(item.find('-') + 1));
        for (auto number = static_cast<int>(parse(item.substr(0, item.find('-')))); number <= last; ++number)
            values.push_back(number - 1);
    }
    return values;
}

double Options::parse(const std::string& number) {
    if (const std::size_t dots = number.find(".."); dots != std::string::npos) {
        const double low = parse(number.substr(0, dots));
        return draw(low, parse(number.substr(dots + 2)));
    }
    double value = 0;
    const char* end = number.data() + number.size();
    const auto result = std::from_chars(number.data(), end, value);
    // The whole text must be used up, so `12ms` is refused rather than read as 12.
    if (result.ec != std::errc() || result.ptr != end)
        throw std::runtime_error('"' + number + "\" is not a number");
    return value;
}

void Options::rejectUnread() const {
    // Call this after the last reading. Asking has() alone does not count as one.
    for (const auto& [key, value] : _layer.options)
        if (!_read.contains(key))
            throw std::runtime_error(_layer.name + " has no use for " + key + '=');
}

} // namespace brenlow
