#pragma once

#include "icecream/model/data/Product.h"
#include "icecream/model/data/Records.h"

#include <limits>
#include <map>
#include <string_view>
#include <vector>

namespace brenlow {

/// Records by name.
template <class Record>
using Dictionary = std::map<std::string, Record>;

/// The settings text, parsed: every value of the economy and its timing.
struct GameVars {
    static constexpr double kNotGiven = std::numeric_limits<double>::quiet_NaN();

    /// Replaces everything. A malformed row throws a `std::runtime_error` that names it, and changes nothing.
    void setVars(std::string_view text);

    // The records in the order in which the screens show them.
    std::vector<const PlaceData*> places() const;
    std::vector<const StockData*> stockItems() const;
    std::vector<const StaffData*> staff() const;
    std::vector<const UpgradeData*> upgrades() const;
    std::vector<const PromotionData*> promotions() const;

    /// The product of a new game, in whole units.
    Product startingProduct() const;
    /// The most units in a tub: what the product panel allows, or the starting recipe if that is richer.
    int richestRecipe() const;

    double startingBalance = 0;
    double startingConePrice = kNotGiven;
    double startingRecipeMilk = 0;
    double startingRecipeEggs = 0;
    double startingRecipeFlavour = 0;
    double startingConesPerTub = kNotGiven;
    double maxConesPerTub = kNotGiven;
    double maxPrice = kNotGiven;
    int totalDays = 0;
    // Seconds.
    double timeToPay = 0;
    double timeToServe = 0;
    double timeToMake = 0;
    double dayDuration = 0;
    /// What a place's popularity gains for each happy customer, and for each sad or lost one.
    double popularityBoostHappy = kNotGiven;
    double popularityBoostSad = kNotGiven;

    Dictionary<PlaceData> placeDict;
    Dictionary<UpgradeData> upgradesDict;
    Dictionary<StaffData> staffDict;
    Dictionary<WeatherData> weatherDict;
    Dictionary<NewsData> newsDict;
    Dictionary<StockData> stockDict;
    Dictionary<PromotionData> promotionDict;
    Dictionary<EventData> eventsDict;
    Dictionary<OverchargingData> overchargineDict;
};

/// The summed cost of the records that are owned, hired or bought.
template <class Record>
double purchasedCost(const Dictionary<Record>& records) {
    double total = 0;
    for (const auto& [name, record] : records)
        total += record.purchased ? record.cost : 0;
    return total;
}

} // namespace brenlow
