#pragma once

#include "bake/sound/Contour.h"
#include "bake/sound/Recipe.h"
#include "platform/core/Random.h"

#include <optional>
#include <set>

namespace brenlow {

std::vector<std::string> split(const std::string& text, char separator);

/// Reads a layer's options. A number written as a range, `0.8..1.2`, is drawn afresh at every reading, so no
/// two birds sing alike. A missing option without a fallback is an error.
class Options {
public:
    Options(const Layer& layer, Random& random) : _layer(layer), _random(random) {}

    bool has(const std::string& key) const { return _layer.options.contains(key); }
    std::string text(const std::string& key, const char* fallback = nullptr);
    double number(const std::string& key, const char* fallback = nullptr);
    double positive(const std::string& key, const char* fallback = nullptr);
    int integer(const std::string& key, const char* fallback = nullptr);
    /// `1,2,3`
    std::vector<double> numbers(const std::string& key, const char* fallback = nullptr);
    /// `1:0.5,2:0.25`
    std::vector<std::pair<double, double>> pairs(const std::string& key, const char* fallback = nullptr);
    /// Values spread evenly, `0,1,0`, of which any may be pinned to a share of the length: `0,0.1:1,0`.
    Contour contour(const std::string& key, const char* fallback = nullptr);
    /// `1-4,8` gives 0, 1, 2, 3, 7.
    std::vector<int> indices(const std::string& key);

    double parse(const std::string& number);
    double draw(double low, double high) { return std::lerp(low, high, _random.next()); }

    /// Throws for an option that nothing has read: most likely it is misspelt.
    void rejectUnread() const;

private:
    const Layer& _layer;
    Random& _random;
    std::set<std::string> _read;
};

} // namespace brenlow
