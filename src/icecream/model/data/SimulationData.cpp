/*
 * Keeps the record of a place's day: it reckons the arrivals, tracks promotions from bought to in
 * effect, and converts the record to and from its saved form. `forEachFigure` is the one list of
 * plain figures that saving, loading and printing share. The record points to the game's variables
 * and to the shared place, so both must outlive it. The promotion and news multipliers are not
 * saved, and a record that is read back starts with both at 1.
 */
#include "icecream/model/data/SimulationData.h"

#include "icecream/model/data/Multipliers.h"
#include "icecream/model/data/SavedValue.h"
#include "platform/core/Text.h"
#include "zq/maths/Math2.h"

#include <nlohmann/json.hpp>

namespace brenlow {

namespace {

/// Visits the plain numbers of the object form, with their keys.
template <class Record, class Visit>
void forEachFigure(Record& record, Visit visit) {
    // These keys are the save format. Renaming one makes `dataFromObject` reject the saves that
    // hold the old key.
    visit("conePrice", record.conePrice);
    visit("conesPerTub", record.conesPerTub);
    visit("conesPerTubRemaining", record.conesPerTubRemaining);
    visit("recipeMilk", record.recipeMilk);
    visit("recipeEggs", record.recipeEggs);
    visit("recipeFlavour", record.recipeFlavour);
    visit("eggsUsed", record.eggsUsed);
    visit("milkUsed", record.milkUsed);
    visit("flavourUsed", record.flavourUsed);
    visit("conesUsed", record.conesUsed);
    visit("stockUsed", record.stockUsed);
    visit("staffCost", record.staffCost);
    visit("marketingCost", record.marketingCost);
    visit("stockWasted", record.stockWasted);
    visit("revenue", record.revenue);
    // Waste is kept as one sum of money; these are written as 0 and never read.
    if constexpr (std::is_const_v<Record>)
        for (const char* key : {"wastageEggs", "wastageMilk", "wastageFlavour"})
            visit(key, 0.0);
    visit("customersHappy", record.customersHappy);
    visit("customersSad", record.customersSad);
    visit("customersQuit", record.customersQuit);
    visit("customersServed", record.customersServed);
    visit("accumulatedPopularity", record.accumulatedPopularity);
}

} // namespace

SimulationData::SimulationData(const GameVars& vars, int day, PlaceData& place, int slot)
    : day(day), location(&place), slot(slot), _vars(&vars) {
    // Unbought promotions get an entry too, because the accessors use `at`, which throws on a
    // missing id.
    for (const auto& [id, promotion] : vars.promotionDict)
        promotions[id].isPurchased = promotion.purchased;
}

double SimulationData::calculateBonusPopularity() const {
    return Multipliers::of(*_vars).popularity;
}

int SimulationData::calculatePeopleMax() const {
    // The place must have its weather by now. 200 people at a coefficient of 0.5, with promotions
    // at 1.2 and news at 1, make 120.
    const double people =
        location->people * location->weather->coefficient * promotionMultiplier * newsMultiplier;
    return std::max(1, Math2::toInt(people));
}

void SimulationData::putPromotionsIntoEffect() {
    // Starts again from 1, so a second call does not add the same promotions twice. Promotions of
    // 0.2 and 0.3 give 1.5, not 1.2 times 1.3.
    clearPromotions();
    for (auto& [id, promotion] : promotions) {
        promotion.isRedeemed = promotion.isPurchased;
        if (promotion.isRedeemed)
            promotionMultiplier += _vars->promotionDict.at(id).popularity;
    }
}

// Leaves `isPurchased` alone, so that `putPromotionsIntoEffect` can bring the same promotions
// back.
void SimulationData::clearPromotions() {
    promotionMultiplier = 1;
    for (auto& [id, promotion] : promotions)
        promotion.isRedeemed = false;
}

void SimulationData::resetPromotions() {
    // What is dropped here was not in effect, so the multiplier needs no change.
    for (auto& [id, promotion] : promotions)
        promotion.isPurchased = promotion.isPurchased && promotion.isRedeemed;
}

Json SimulationData::toObject() const {
    Json object;
    object["day"] = day;
    // Place and weather are written by name, since the record holds only pointers to them; loading
    // looks the names up again.
    object["locationName"] = location->name;
    object["weatherName"] = location->weather->name;
    object["slot"] = slot;
    // Made an object at once, so that a game without promotions writes an empty one and not null.
    Json& flags = object["promotions"] = Json::object();
    for (const auto& [id, promotion] : promotions) {
        flags[id]["isPurchased"] = promotion.isPurchased;
        flags[id]["isRedeemed"] = promotion.isRedeemed;
    }
    forEachFigure(*this, [&](const char* key, auto value) { object[key] = value; });
    // Kept out of `forEachFigure`, whose keys must all be present on loading, because a save may
    // lack this one.
    object["conesSold"] = conesSold;
    return object;
}

SimulationData SimulationData::dataFromObject(const SavedValue& object, GameVars& vars) {
    SimulationData record(vars, object["day"].integer(), object["locationName"].recordIn(vars.placeDict),
                          object["slot"].integer(0, kSlotCount - 1));
    // Replaces the flags that the constructor took from `vars`. Each promotion of the settings
    // must be in the save; others that the save holds are ignored.
    for (auto& [id, promotion] : record.promotions) {
        const SavedValue flags = object["promotions"][id];
        promotion = {flags["isPurchased"].flag(), flags["isRedeemed"].flag()};
    }
    // The type of the field picks the reader: integers are counts, doubles are money or
    // popularity. The key is compared as a `string_view`, because two `const char*` would compare
    // addresses.
    forEachFigure(record, [&]<class Number>(const char* key, Number& value) {
        // A place can lose popularity; every other figure is a count or a sum of money.
        if constexpr (std::is_integral_v<Number>)
            value = object[key].count();
        else if (key == std::string_view("accumulatedPopularity"))
            value = object[key].real();
        else
            value = object[key].figure();
    });
    // Every sale uses one cone, so a save without this count still tells it.
    record.conesSold = object.has("conesSold") ? object["conesSold"].count() : record.conesUsed;
    // Written to the shared place, so other records of that place see this weather too.
    record.location->weather = &object["weatherName"].recordIn(vars.weatherDict);
    return record;
}

std::string SimulationData::toString() const {
    std::string text = concat("{ day:", day, " locationName:", location->name,
                              " weatherName:", location->weather->name, " slot:", slot);
    forEachFigure(*this, [&](const char* key, auto value) { text += concat(" ", key, ":", value); });
    return concat(text, " conesSold:", conesSold, " }");
}

} // namespace brenlow
