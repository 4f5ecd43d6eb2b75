#include "autoplay/Shopping.h"

#include "platform/core/Text.h"

#include <cmath>
#include <stdexcept>

namespace brenlow {

namespace {

constexpr int kBulkQuantity = 40;
/// It takes the first customer about this long to come and reach the stall.
constexpr double kSecondsBeforeFirstSale = 10;

void topUp(Model& model, const std::string& item, int dailyUse, int daysItKeeps) {
    const int missing = dailyUse - model.shelf(item).stock.count();
    if (missing <= 0)
        return;
    int quantity = G::stockStepsFor(missing) * G::STOCK_INCREMENT;
    if (dailyUse * (daysItKeeps - 1) >= kBulkQuantity)
        quantity = std::max(quantity, kBulkQuantity);
    // A purchase may not eat into today's rent.
    while (quantity > 0 && model.calculateBulkDiscount(item, quantity) > model.balance() - rentOfToday(model))
        quantity -= G::STOCK_INCREMENT;
    model.buyStock(item, quantity);
}

} // namespace

double rentOfToday(const Model& model) {
    double rent = 0;
    for (int slot = 0; slot < SimulationData::kSlotCount; ++slot)
        if (const PlaceData* place = model.getRentedLocation(model.currentDay(), slot))
            rent += place->cost;
    return rent;
}

void restock(Model& model, double cones) {
    const Product& product = model.globalProduct();
    // Each place ends the day with a tub that it has only begun.
    const int tubs =
        static_cast<int>(cones) / product.conesPerTub + model.getRentedLocationCount(model.currentDay());
    const bool hasFridge = model.hasUpgrade(G::UPGRADE_SUPER_FRIDGE);
    topUp(model, G::MILK, tubs * product.recipeMilk, hasFridge ? 4 : 1);
    topUp(model, G::EGGS, tubs * product.recipeEggs, hasFridge ? 7 : 3);
    topUp(model, G::FLAVOUR, tubs * product.recipeFlavour, model.totalDays());
    topUp(model, G::CONE, tubs * product.conesPerTub, model.totalDays());
}

void rentOnly(Model& model, const std::vector<std::string>& places) {
    for (int slot = 0; slot < SimulationData::kSlotCount; ++slot)
        model.endRentLocation(slot);
    for (int slot = 0; slot < std::ssize(places); ++slot)
        model.rentLocation(places[slot], slot);
}

void setProduct(Model& model, const Product& product) {
    const auto require = [&](bool isSet, std::string_view what) {
        if (!isSet)
            throw std::logic_error(concat("The product panel cannot set ", what, " to ", product.recipeMilk,
                                          "/", product.recipeEggs, "/", product.recipeFlavour, ", ",
                                          product.conesPerTub, " a tub at ", product.conePrice));
    };
    // Ingredients that go down first, so that the recipe never passes through one richer than either.
    Product present = model.globalProduct();
    Product wanted = product;
    for (const bool isRising : {false, true})
        for (const char* item : {G::MILK, G::EGGS, G::FLAVOUR})
            if (const int amount = wanted.ingredient(item);
                amount != present.ingredient(item) && (amount > present.ingredient(item)) == isRising)
                require(model.setRecipeMixAll(item, amount), item);
    require(model.setConesPerTubAll(product.conesPerTub), "the cones per tub");
    require(model.setConePriceAll(product.conePrice), "the price");
}

void promoteInMixer(Model& model, int index, const PromotionData& promotion) {
    const SimulationData& record = model.getSimulationData(model.currentDay(), index);
    if (record.promotions.at(promotion.name).isRedeemed)
        return;
    model.buyPromotion(index, promotion.name, true);
    // Refused, the choice is dropped, as the mixer's Cancel drops it.
    if (!model.payAndRedeemPromotions(index))
        model.buyPromotion(index, promotion.name, false);
}

double stallCapacity(const GameVars& vars, const Multipliers& multipliers, int conesPerTub) {
    const auto seconds = [](double time) { return std::max(1.0, std::trunc(time)); };
    const double perCone = seconds(vars.timeToServe * multipliers.serveTime) +
                           seconds(vars.timeToPay * multipliers.payTime) +
                           seconds(vars.timeToMake * multipliers.makeTime) / conesPerTub;
    return (vars.dayDuration - kSecondsBeforeFirstSale) / perCone;
}

double expectedSales(double customers, double capacity) {
    // The lesser of the two, with the corner rounded off because people do not come evenly. Measured, a stall
    // sells about 96% of what it can serve to a crowd of that size, and nearly all of it to a fifth more.
    const double power = std::pow(customers / capacity, 16);
    return customers / std::pow(1 + power, 1.0 / 16);
}

double shareWhoStop(double popularity) {
    // A tenth of those who want to are still on their way when the day ends.
    return 0.9 * std::clamp(popularity / 0.9, 0.0, 1.0);
}

} // namespace brenlow
