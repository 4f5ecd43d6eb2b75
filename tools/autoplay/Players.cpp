#include "autoplay/Players.h"

#include "autoplay/Shopping.h"
#include "icecream/model/data/Multipliers.h"
#include "icecream/simulation/TradingDay.h"

#include <algorithm>
#include <cmath>

namespace brenlow {

namespace {

/// What a stall without help sells on a good day.
constexpr int kConesOfOneStall = 15;
constexpr int kDaysOfRentInHand = 7;
constexpr double kCashPerPromotion = 50;
constexpr int kPlainAmount = Product::kLeastOfIngredient;
constexpr double kFlavourForPrice = 1.25;
constexpr int kConesOfOneTub = 5;
/// A day is quiet when the stall had a queue for less than this share of it.
constexpr double kQuiet = 0.5;

double shownRating(const PlaceData& place) {
    return std::clamp(place.popularity + place.popularityAdded, 0.0, 1.0);
}

/// Rents the best-loved place that is not rented yet, when a week of all the rents is in hand.
void rentAnotherPlace(Model& model, const std::string& forgone = {}) {
    const int rented = model.getRentedLocationCount(model.currentDay());
    if (rented >= SimulationData::kSlotCount)
        return;
    const PlaceData* best = nullptr;
    for (const PlaceData* place : model.vars().places())
        if (place->name != forgone && !model.isLocationRented(place->name) &&
            (!best || shownRating(*place) > shownRating(*best)))
            best = place;
    if (best && model.balance() >= kDaysOfRentInHand * (rentOfToday(model) + best->cost)) {
        for (int slot = 0; slot < SimulationData::kSlotCount; ++slot)
            if (!model.getRentedLocation(model.currentDay(), slot) && model.rentLocation(best->name, slot))
                return;
    }
}

} // namespace

void SteadyPlayer::plan(Model& model) {
    restock(model, kConesOfOneStall * model.getRentedLocationCount(model.currentDay()));
}

void GrowingNewcomer::plan(Model& model) {
    rentAnotherPlace(model);
    SteadyPlayer::plan(model);
}

void GreedyPlayer::plan(Model& model) {
    model.setConePriceAll(model.vars().maxPrice);
    SteadyPlayer::plan(model);
}

void Spendthrift::plan(Model& model) {
    rentOnly(model, {G::LOCATION_CORVESSI, G::LOCATION_NEW_YORK, G::LOCATION_PARIS});
    restock(model, 2 * kConesOfOneStall * SimulationData::kSlotCount);
    for (const UpgradeData* upgrade : model.vars().upgrades())
        if (model.balance() - upgrade->cost >= rentOfToday(model))
            model.buyUpgrade(upgrade->name);
    for (const StaffData* staff : model.vars().staff())
        model.hireStaff(*staff, true);
    for (const PromotionData* promotion : model.vars().promotions())
        model.buyPromotionAll(promotion->name);
}

void ExpandingPlayer::plan(Model& model) {
    const int day = model.currentDay();
    for (int slot = 0; slot < SimulationData::kSlotCount; ++slot)
        if (const PlaceData* place = model.getRentedLocation(day, slot); place && place->name == _forgone)
            model.endRentLocation(slot);
    if (model.getRentedLocationCount(day) == 0)
        model.rentLocation(G::LOCATION_CORVESSI, 0);
    rentAnotherPlace(model, _forgone);
    const int places = model.getRentedLocationCount(day);
    const bool wasQuiet = _framesWithQueue < kQuiet * _frames;
    const bool isGrown = places == SimulationData::kSlotCount;

    const auto hires = [&](const StaffData& staff) {
        if (staff.name == _forgone)
            return false;
        if (staff.name == G::STAFF_CASHIER)
            return places >= 2;
        if (staff.name == G::STAFF_ASSISTANT)
            return places >= 3;
        return isGrown && wasQuiet;
    };
    double wages = 0;
    for (const StaffData* staff : model.vars().staff()) {
        model.hireStaff(*staff, hires(*staff));
        wages += hires(*staff) ? staff->cost * places : 0;
    }
    const double reserve = kDaysOfRentInHand * (rentOfToday(model) + wages);

    // After a busy day, what makes the stall quicker; after a quiet one, the rest.
    const auto isWanted = [&](const UpgradeData* upgrade) {
        const bool isQuicker = upgrade->timeToPay < 0 || upgrade->timeToServe < 0 || upgrade->timeToMake < 0;
        return !upgrade->purchased && upgrade->name != _forgone && isQuicker != wasQuiet;
    };
    const auto upgrades = model.vars().upgrades();
    const auto next = std::ranges::min_element(upgrades, {}, [&](const UpgradeData* upgrade) {
        return std::pair(!isWanted(upgrade), upgrade->cost);
    });
    if (isGrown && next != upgrades.end() && isWanted(*next) && model.balance() >= (*next)->cost + reserve)
        model.buyUpgrade((*next)->name);

    _framesWithQueue = 0;
    _frames = 0;

    // What the least-loved place bears, in a tub rich enough to please at that price.
    double lowest = 1;
    for (int index = 0; index < model.getSimulationCount(day); ++index)
        lowest = std::min(lowest, model.getSimulationData(day, index).calculatePopularity());
    const double price = priceLimit(lowest);
    const int richestFlavour = model.richestRecipe() - 2 * kPlainAmount;
    const int flavour = std::min(richestFlavour, static_cast<int>(std::ceil(kFlavourForPrice * price)));
    // As the product panel shows it: a tub is good value while it tastes of more than it earns.
    Product product{kPlainAmount, kPlainAmount, flavour, kConesOfOneTub, price};
    while (product.conesPerTub > 1 &&
           product.recipeScore() <= product.conesPerTub * price - model.tubCost(product))
        --product.conesPerTub;
    setProduct(model, product);
    restock(model, places * stallCapacity(model.vars(), Multipliers::of(model.vars()), product.conesPerTub));
}

void ExpandingPlayer::mix(Model& model) {
    const int day = model.currentDay();
    auto promotions = model.vars().promotions();
    std::erase_if(promotions, [this](const PromotionData* promotion) { return promotion->name == _forgone; });
    const double capacity =
        stallCapacity(model.vars(), Multipliers::of(model.vars()), model.globalProduct().conesPerTub);

    _crowdFactors.clear();
    for (int index = 0; index < model.getSimulationCount(day); ++index) {
        const SimulationData& record = model.getSimulationData(day, index);
        const double conditions = record.location->weather->coefficient * record.newsMultiplier;
        const auto seen = _customers.find(record.location->id);
        const PromotionData* chosen = nullptr;
        if (seen != _customers.end()) {
            // The one that adds most to the day's profit by its extra people, at the crowd of the last day
            // there, if a fiftieth of the cash pays for it. Someone that it brings and cannot serve counts
            // as a sale lost: the rating falls as much for a lost customer as it rises for a happy one.
            const double expected = seen->second * conditions;
            const double margin =
                record.conePrice - model.calculateCostPerTub(day, index) / record.conesPerTub;
            double best = 0;
            for (const PromotionData* promotion : promotions) {
                const double extra = expectedSales(expected * (1 + promotion->popularity), capacity) -
                                     expectedSales(expected, capacity);
                const double unserved = expected * promotion->popularity - extra;
                const double worth = extra * margin - unserved * margin - promotion->cost;
                if (worth > best && promotion->cost * kCashPerPromotion <= model.balance()) {
                    best = worth;
                    chosen = promotion;
                }
            }
        }
        if (chosen)
            promoteInMixer(model, index, *chosen);
        _crowdFactors.push_back(conditions * record.promotionMultiplier);
    }
}

void ExpandingPlayer::review(const Model& model) {
    for (int index = 0; index < std::ssize(_crowdFactors); ++index) {
        const SimulationData& record = model.getSimulationData(model.currentDay(), index);
        _customers[record.location->id] = (record.conesSold + record.customersQuit) / _crowdFactors[index];
    }
}

void ExpandingPlayer::watch(const TradingDay& day) {
    _framesWithQueue += day.primary().queueLength() > 0 ? 1 : 0;
    ++_frames;
}

bool ExpandingPlayer::economise(Model& model) {
    // Its promotions are bought in the mixers, once the day is paid for.
    auto staff = model.vars().staff();
    std::ranges::reverse(staff);
    for (const StaffData* kind : staff) {
        if (kind->purchased) {
            model.hireStaff(*kind, false);
            return true;
        }
    }
    return model.endRentLocation(2) || model.endRentLocation(1);
}

bool Spendthrift::economise(Model& model) {
    auto promotions = model.vars().promotions();
    std::ranges::reverse(promotions);
    for (const PromotionData* promotion : promotions) {
        if (promotion->purchased) {
            model.buyPromotionAll(promotion->name, false);
            return true;
        }
    }
    for (const StaffData* staff : model.vars().staff()) {
        if (staff->purchased) {
            model.hireStaff(*staff, false);
            return true;
        }
    }
    return model.endRentLocation(2) || model.endRentLocation(1);
}

} // namespace brenlow
