/*
 * Saves, loads and prints a row of the balance sheet by walking one table of keys and member
 * pointers, so the three agree on the names and the fields.
 */
#include "icecream/model/data/BalanceData.h"

#include "icecream/model/data/SavedValue.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

namespace brenlow {

namespace {

// A field left out of this table would be missing from the save, come back as 0 and not show in
// the text.
constexpr std::pair<const char*, double BalanceData::*> kFields[] = {
    {"shareCapital", &BalanceData::shareCapital},
    {"cash", &BalanceData::cash},
    {"stockValue", &BalanceData::stockValue},
    {"equipmentValue", &BalanceData::equipmentValue},
};

} // namespace

Json BalanceData::toObject() const {
    Json object;
    for (const auto& [key, field] : kFields)
        object[key] = this->*field;
    return object;
}

BalanceData BalanceData::dataFromObject(const SavedValue& object) {
    BalanceData row;
    for (const auto& [key, field] : kFields)
        row.*field = object[key].figure();
    return row;
}

std::string BalanceData::toString() const {
    std::string text = "{";
    for (const auto& [key, field] : kFields)
        text += concat(" ", key, ":", this->*field);
    return text + " }";
}

} // namespace brenlow
