#pragma once

#include "platform/core/Json.h"

#include <stdexcept>
#include <vector>

namespace brenlow {

/// Says which value of a save is wrong, and how.
struct DamagedSave : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value of a save, which nobody vouches for. What no game could have written throws `DamagedSave`. A count
/// or an amount beyond what today's settings allow, which an earlier version or a long game could have
/// written, is brought within them, and the game goes on.
class SavedValue {
public:
    /// Far beyond any game, yet low enough that no sum of them overflows. Larger ones are held to these.
    static constexpr int kLargestCount = 100'000'000;
    static constexpr double kLargestAmount = 1e15;

    /// `json` and `name` must outlive it.
    SavedValue(const Json& json, std::string_view name) : _json(json), _name(name) {}

    bool has(std::string_view key) const;
    SavedValue operator[](std::string_view key) const;
    std::vector<SavedValue> list(std::size_t shortest, std::size_t longest) const;
    std::vector<SavedValue> list(std::size_t length) const { return list(length, length); }

    bool flag() const;
    /// A whole number of the game's bookkeeping, such as a day or a slot, which must lie within these.
    int integer(int lowest = 0, int highest = kLargestCount) const;
    /// A whole number of things, never below 0, held to `fewest`..`most`.
    int count(int fewest = 0, int most = kLargestCount) const;
    /// Any number, held to within `kLargestAmount` of 0.
    double real() const;
    /// Money that the game holds or asks, such as the cash, a price or a book value, brought to the cent:
    /// never below 0, held to at most `most`.
    double amount(double most = kLargestAmount) const;
    /// A closed day's figure of money. Many are reckoned at average costs, so it is kept as written, that the
    /// reports of a continued game read as they did: never below 0 at the cent, held to `kLargestAmount`.
    double figure() const;
    /// The record of the settings that this text names.
    template <class Records>
    auto& recordIn(Records& records) const {
        const auto found = records.find(text());
        require(found != records.end(), "names nothing known");
        return found->second;
    }

    void require(bool condition, std::string_view complaint) const;

private:
    const std::string& text() const;
    double number() const;

    const Json& _json;
    std::string_view _name;
};

} // namespace brenlow
