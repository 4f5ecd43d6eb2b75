/*
 * Plans a day by trying every crew with every product. For each pair chooseStalls forecasts each
 * place with each promotion, keeps the best of each place and takes the most valuable ones that
 * the cash covers; choosePlan returns the pair whose stalls are worth most together. The trial
 * hires staff on the model itself, so plan must set the staff again afterwards. The chosen plan
 * stays in _plan, because mix needs its promotions later, when the day has begun.
 */
#include "autoplay/SkilledPlayer.h"

#include "autoplay/Shopping.h"

#include <optional>

namespace brenlow {

namespace {

// Rules of thumb.
constexpr double kGoodNews = 1.5;
constexpr double kBadNews = 0.6;
constexpr double kCostOfIngredient = 0.45;
constexpr double kCostOfCone = 0.2;
/// At this rating everyone is happy, and more is worth nothing.
constexpr double kFullRating = 1.2;
/// What a whole point of rating adds to each remaining day's profit, looking no further ahead than this.
constexpr double kWorthOfRating = 60;
constexpr int kHorizon = 25;
// A forecast of 100 cones is stocked as about 115.
constexpr double kSpareStock = 1.15;
// Cash that has to be left after an upgrade: one that costs 200 is bought from a balance of 650
// up.
constexpr double kWorkingCapital = 450;
constexpr int kDaysToEarnBack = 20;
constexpr double kMixerReach = 1;

/// The finest recipe in small tubs pleases everybody; the plainest in big tubs is quick and cheap.
std::vector<Product> productsToConsider(const Model& model) {
    // Sixteen in all: at each of four prices, three small tubs and a big one.
    std::vector<Product> products;
    for (const double price : {4, 5, 6, 7}) {
        for (const int cones : {3, 4, 5})
            products.push_back({2, 2, 6, cones, price});
        products.push_back({2, 2, 2, model.conePerTubMax(), price});
    }
    return products;
}

/// Today's crowd against the usual one.
double conditionsAt(const Model& model, const PlaceData& place) {
    // The event's number holds both the place and the kind of news: 4 is good news for the place
    // with id 2, and 5 is bad news for the same place.
    const double news = model.newsEventID % 2 == 0 ? kGoodNews : kBadNews;
    return place.weather->coefficient * (model.newsEventID / 2 == place.id ? news : 1);
}

double mixedPrice(double basePrice, double popularity) {
    return std::clamp(priceLimit(popularity), basePrice - kMixerReach, basePrice + kMixerReach);
}

// Today is not counted, so this is 0 on the last day.
int daysLeft(const Model& model) {
    return model.totalDays() - model.currentDay() - 1;
}

} // namespace

void SkilledPlayer::plan(Model& model) {
    // Investing comes first, so that the plan is made with the upgrades and the cash that remain
    // after it.
    invest(model);
    _plan = choosePlan(model);

    std::vector<std::string> places;
    double cones = 0;
    for (const Stall& stall : _plan.stalls) {
        places.push_back(stall.place->name);
        cones += stall.cones;
    }
    // Places and product have to be set before the stock is bought, since restock reads the recipe
    // from the model and holds back the rent of the places rented by then.
    rentOnly(model, places);
    setProduct(model, _plan.product);
    // choosePlan leaves the last crew that it tried on the model, so everyone is set again, hired
    // or not.
    for (const StaffData* staff : model.vars().staff())
        model.hireStaff(*staff, std::ranges::count(_plan.staff, staff) > 0);
    restock(model, cones * kSpareStock);
}

void SkilledPlayer::mix(Model& model) {
    for (int index = 0; index < model.getSimulationCount(model.currentDay()); ++index) {
        const SimulationData& record = model.getSimulationData(model.currentDay(), index);
        // Found by place, so the day's records need not be in the order of the plan's stalls.
        const auto stall = std::ranges::find(_plan.stalls, record.location, &Stall::place);
        if (stall != _plan.stalls.end() && stall->promotion)
            promoteInMixer(model, index, *stall->promotion);
        model.setConePrice(index, mixedPrice(model.globalConePrice(), record.calculatePopularity()));
    }
}

// Upgrades are not weighed against each other: they are taken in the order of their list, each one
// that meets the conditions.
void SkilledPlayer::invest(Model& model) const {
    for (const UpgradeData* upgrade : model.vars().upgrades())
        if (upgrade->name != _forgone && daysLeft(model) >= kDaysToEarnBack &&
            model.balance() >= upgrade->cost + kWorkingCapital)
            model.buyUpgrade(upgrade->name);
}

SkilledPlayer::Plan SkilledPlayer::choosePlan(Model& model) const {
    const auto staff = model.vars().staff();
    const auto products = productsToConsider(model);

    Plan best;
    // Each bit of the number is one member of staff: with three of them the crews run from 0 to 7,
    // and 5 hires the first and the third.
    for (unsigned crew = 0; crew < 1U << staff.size(); ++crew) {
        Plan plan;
        bool isForgone = false;
        for (std::size_t i = 0; i < staff.size(); ++i) {
            const bool isHired = (crew >> i & 1) != 0;
            isForgone |= isHired && staff[i]->name == _forgone;
            // chooseStalls takes its multipliers from the model's variables, so a crew has to be
            // hired there to be weighed.
            model.hireStaff(*staff[i], isHired);
            if (isHired)
                plan.staff.push_back(staff[i]);
        }
        if (isForgone)
            continue;
        for (const Product& product : products) {
            plan.product = product;
            chooseStalls(model, plan);
            // When no place is worth opening, every worth is 0 and none beats another. The test
            // for empty stalls then still takes a plan, so that its product is one of the
            // candidates.
            if (best.stalls.empty() || plan.worth > best.worth)
                best = plan;
        }
    }
    return best;
}

void SkilledPlayer::chooseStalls(const Model& model, Plan& plan) const {
    const Multipliers multipliers = Multipliers::of(model.vars());
    auto promotions = model.vars().promotions();
    std::erase_if(promotions, [this](const PromotionData* promotion) { return promotion->name == _forgone; });
    // Null stands for no promotion. It also makes sure that there is something to forecast, so
    // each place yields a stall even if all promotions are ruled out.
    promotions.push_back(nullptr);

    // Each place with the promotion that suits it best.
    std::vector<Stall> candidates;
    for (const auto& [name, place] : model.vars().placeDict) {
        if (name == _forgone)
            continue;
        std::optional<Stall> best;
        for (const PromotionData* promotion : promotions)
            if (const Stall stall = forecast(model, plan, multipliers, place, promotion);
                !best || stall.worth > best->worth)
                best = stall;
        candidates.push_back(*best);
    }
    std::ranges::sort(candidates, std::greater(), &Stall::worth);

    // The same plan is filled again for each product of a crew, so the previous stalls and worth
    // must go.
    plan.stalls.clear();
    plan.worth = 0;
    double cash = model.balance();
    // A stall that costs too much is passed over and cheaper ones still get their turn: with 300
    // in cash and outlays of 200, 150 and 80, the first and the third are taken.
    for (const Stall& stall : candidates) {
        if (plan.stalls.size() < SimulationData::kSlotCount && stall.worth > 0 && stall.outlay <= cash) {
            plan.stalls.push_back(stall);
            plan.worth += stall.worth;
            cash -= stall.outlay;
        }
    }
}

SkilledPlayer::Stall SkilledPlayer::forecast(const Model& model, const Plan& plan,
                                             const Multipliers& multipliers, const PlaceData& place,
                                             const PromotionData* promotion) const {
    const Product& product = plan.product;
    const double rating = place.popularity + place.popularityAdded;
    const double popularity = rating * multipliers.popularity;
    const double price = mixedPrice(product.conePrice, popularity);

    // A promotion's extra people stop in the same share as the rest.
    const double promoted = 1 + (promotion ? promotion->popularity : 0);
    const double crowd = place.people * conditionsAt(model, place) * promoted;
    const double customers = price > priceLimit(popularity) ? 0 : crowd * shareWhoStop(popularity);
    const double cones =
        expectedSales(customers, stallCapacity(model.vars(), multipliers, product.conesPerTub));

    const double tubCost = product.recipeTotal() * kCostOfIngredient;
    // The recipe must score more than the tub brings in beyond its ingredients. With a recipe
    // total of 10 these cost 4.5, so three cones at 4 need a score above 7.5.
    const bool pleasesAll = product.recipeScore() > product.conesPerTub * price - tubCost;
    // Otherwise the happy share follows the rating: at 0.6 it is half of those served.
    const double happy = pleasesAll ? cones : cones * std::clamp(rating / kFullRating, 0.0, 1.0);
    // Whoever stops but gets no cone counts as sad too, so a stall that is too slow for its crowd
    // loses rating.
    const double gain =
        happy * model.popularityBoostHappy() + (customers - happy) * model.popularityBoostSad();
    // Only the part below the full rating counts: from 1.1, a gain of 0.3 is worth 0.1.
    const double usefulGain = std::min(rating + gain, kFullRating) - std::min(rating, kFullRating);

    double overheads = place.cost + (promotion ? promotion->cost : 0);
    for (const StaffData* staff : plan.staff)
        overheads += staff->cost;
    // The tub added at the end is the one begun but not sold out.
    const double stockCost = cones * (tubCost / product.conesPerTub + kCostOfCone) + tubCost;
    // A useful gain of 0.1 with 10 days left adds 60. On the last day it adds nothing, and only
    // the day's profit counts.
    const double future = usefulGain * kWorthOfRating * std::min(daysLeft(model), kHorizon);
    // Bulk buying ties up more cash than the day uses.
    return {&place, promotion, cones, cones * price - stockCost - overheads + future,
            overheads + 2 * stockCost};
}

} // namespace brenlow
