/*
 * Walks a save's JSON and hands out checked values. `operator[]` and `list` step down to inner
 * values, each with a name for its errors. The readers of plain values test the type through
 * `require`, which throws `DamagedSave` with that name. Numbers pass through `number` first, and
 * are then refused or held to their limits.
 */
#include "icecream/model/data/SavedValue.h"

#include "icecream/model/data/Money.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace brenlow {

bool SavedValue::has(std::string_view key) const {
    return _json.contains(key);
}

SavedValue SavedValue::operator[](std::string_view key) const {
    const auto found = _json.find(key);
    // A value that is not an object ends here too, as the search finds nothing in it.
    if (found == _json.end())
        throw DamagedSave(concat(_name, " lacks ", key));
    // Named by the object's own key: `_name` is only a view, and the caller's `key` may be gone
    // sooner.
    return {*found, found.key()};
}

std::vector<SavedValue> SavedValue::list(std::size_t shortest, std::size_t longest) const {
    require(_json.is_array(), "is not a list");
    require(_json.size() >= shortest && _json.size() <= longest, "has the wrong length");
    std::vector<SavedValue> items;
    // Items bear the name of the list, so an error in one does not tell its position.
    for (const Json& item : _json)
        items.emplace_back(item, _name);
    return items;
}

bool SavedValue::flag() const {
    require(_json.is_boolean(), "is neither true nor false");
    return _json.get<bool>();
}

int SavedValue::integer(int lowest, int highest) const {
    const double value = number();
    require(value == std::trunc(value), "is not a whole number");
    // Must come before the cast, which is undefined for a value that an int cannot hold.
    require(value >= lowest && value <= highest, "is out of range");
    return static_cast<int>(value);
}

int SavedValue::count(int fewest, int most) const {
    const double value = number();
    require(value == std::trunc(value), "is not a whole number");
    // Tested before the clamp, which would otherwise lift -1 to `fewest` and hide the damage.
    require(value >= 0, "is below zero");
    return static_cast<int>(std::clamp<double>(value, fewest, most));
}

double SavedValue::real() const {
    return std::clamp(number(), -kLargestAmount, kLargestAmount);
}

double SavedValue::amount(double most) const {
    // Before the test, so that a hair below zero reads as nothing and a half cent below it as a cent.
    const double value = money::toCent(number());
    require(!money::isBelowZero(value), "is below zero");
    return std::min(value, most);
}

double SavedValue::figure() const {
    const double value = number();
    require(!money::isBelowZero(value), "is below zero");
    return std::min(value, kLargestAmount);
}

double SavedValue::number() const {
    require(_json.is_number(), "is not a number");
    const auto value = _json.get<double>();
    // Comparisons with NaN are false, so the clamps of the callers would let it through.
    require(std::isfinite(value), "is not a number");
    return value;
}

const std::string& SavedValue::text() const {
    require(_json.is_string(), "is not a text");
    return _json.get_ref<const std::string&>();
}

void SavedValue::require(bool condition, std::string_view complaint) const {
    if (!condition)
        throw DamagedSave(concat(_name, " ", complaint));
}

} // namespace brenlow
