#pragma once

#include "platform/core/Json.h"

#include <stdexcept>
#include <vector>

namespace brenlow {

/// Says which value of a save is wrong, and how.
struct DamagedSave : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value of a save, which nobody vouches for. Whatever is not as asked throws `DamagedSave`.
class SavedValue {
public:
    /// Far beyond any game, yet low enough that no sum of them overflows.
    static constexpr int kLargestCount = 100'000'000;
    static constexpr double kLargestAmount = 1e15;

    /// `json` and `name` must outlive it.
    SavedValue(const Json& json, std::string_view name) : _json(json), _name(name) {}

    bool has(std::string_view key) const;
    SavedValue operator[](std::string_view key) const;
    std::vector<SavedValue> list(std::size_t shortest, std::size_t longest) const;
    std::vector<SavedValue> list(std::size_t length) const { return list(length, length); }

    bool flag() const;
    int integer(int lowest = 0, int highest = kLargestCount) const;
    double real(double lowest = -kLargestAmount, double highest = kLargestAmount) const;
    /// A sum of money or a count of something: never below 0.
    double amount() const { return real(0); }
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

    const Json& _json;
    std::string_view _name;
};

} // namespace brenlow
