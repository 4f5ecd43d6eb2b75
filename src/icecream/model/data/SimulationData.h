#pragma once

#include "icecream/model/data/GameVars.h"
#include "icecream/model/data/Product.h"
#include "platform/core/Json.h"

namespace brenlow {

class SavedValue;

/// One rented place on one day: its product, its promotions, and what the day's trade came to.
class SimulationData : public Product {
public:
    static constexpr int kSlotCount = 3;

    /// A promotion is first bought, and takes effect when it is redeemed.
    struct Promotion {
        bool isPurchased = false;
        bool isRedeemed = false;
    };

    /// Starts with the promotions that have been bought for today.
    SimulationData(const GameVars& vars, int day, PlaceData& place, int slot);

    /// The place's own popularity and its gains of past days.
    double calculateLocationPopularity() const { return location->popularity + location->popularityAdded; }
    /// The factor that upgrades and staff put on it.
    double calculateBonusPopularity() const;
    double calculatePopularity() const { return calculateLocationPopularity() * calculateBonusPopularity(); }
    /// The day's arrivals, after weather, promotions and news; at least 1.
    int calculatePeopleMax() const;
    void accumlatePopularity(double amount) { accumulatedPopularity += amount; }

    void buyPromotion(const std::string& id, bool isBought = true) {
        promotions.at(id).isPurchased = isBought;
    }
    bool isPromotionPurchased(const std::string& id) const { return promotions.at(id).isPurchased; }
    bool isPromotionRedeemed(const std::string& id) const { return promotions.at(id).isRedeemed; }
    /// Puts exactly the bought promotions into effect. It charges nothing: whoever calls it has paid.
    void putPromotionsIntoEffect();
    /// Takes every promotion out of effect.
    void clearPromotions();
    /// Drops the promotions that are bought but not in effect.
    void resetPromotions();

    void resetConesPerTub() { conesPerTubRemaining = conesPerTub; }
    void resetNewsMultiplier() { newsMultiplier = 1; }

    Json toObject() const;
    /// Also gives the record's place the weather that the object names.
    static SimulationData dataFromObject(const SavedValue& object, GameVars& vars);
    std::string toString() const;

    int day;
    /// The shared record of the settings, never null.
    PlaceData* location;
    int slot;
    Dictionary<Promotion> promotions;

    int conesSold = 0;
    int conesPerTubRemaining = 0;
    int eggsUsed = 0;
    int milkUsed = 0;
    int flavourUsed = 0;
    int conesUsed = 0;

    // Money.
    double stockUsed = 0;
    double staffCost = 0;
    double marketingCost = 0;
    double stockWasted = 0;
    double revenue = 0;

    int customersHappy = 0;
    int customersSad = 0;
    /// Those who gave up or were turned away.
    int customersQuit = 0;
    /// Arrivals so far, whether or not they bought anything.
    int customersServed = 0;
    /// Gained today; the place has it from tomorrow.
    double accumulatedPopularity = 0;

    double promotionMultiplier = 1;
    double newsMultiplier = 1;

private:
    const GameVars* _vars;
};

} // namespace brenlow
