// Money, and what it buys.

#include "icecream/model/Model.h"

#include "icecream/model/data/Money.h"
#include "zq/maths/Math2.h"

namespace brenlow {

namespace {

// Negative results become 0, so multipliers can't produce a negative duration.
int wholeSeconds(double seconds) {
    return std::max(0, Math2::toInt(seconds));
}

} // namespace

// Returns the balance after spending. Unlike giveBalance it sends no update, and it does not check
// that the balance covers the amount, so both are left to the caller. Zero is accepted.
double Model::spendBalance(double amount) {
    if (amount < 0)
        throw std::invalid_argument("Can't spend negative balance.");
    return _balance -= amount;
}

double Model::giveBalance(double amount) {
    if (amount < 0)
        throw std::invalid_argument("Can't give negative balance.");
    _balance += amount;
    signal_onUpdate.dispatch();
    return _balance;
}

bool Model::rentLocation(const std::string& place, int slot) {
    // The range test comes first, so inSlot is never asked about a slot outside 0 to kSlotCount -
    // 1.
    const bool isFree = slot >= 0 && slot < SimulationData::kSlotCount && !today().inSlot(slot);
    if (!isFree || isLocationRented(place))
        return false;
    // An unknown place name makes at() throw before any record is added.
    SimulationData& record = addRecord(_vars.placeDict.at(place), slot);
    record.location->purchased = true;
    // The first place rented today becomes the primary one; later rentals leave that choice alone.
    if (today().records.size() == 1)
        _primarySimulation = &record;
    signal_onUpdate.dispatch();
    return true;
}

bool Model::endRentLocation(int slot) {
    const SimulationData* ended = today().inSlot(slot);
    if (!ended)
        return false;
    // Has to happen before the erase, which can destroy the record that ended points to.
    ended->location->purchased = false;
    auto& records = today().records;
    std::erase_if(records, [slot](const auto& record) { return record->slot == slot; });
    // The primary place is chosen again whichever slot was given up, because the old pointer may
    // refer to the erased record. The last remaining record takes over, or none when the list is
    // empty.
    _primarySimulation = records.empty() ? nullptr : records.back().get();
    return true;
}

void Model::hireStaff(const StaffData& staff, bool hire) {
    _vars.staffDict.at(staff.name).purchased = hire;
    signal_onUpdate.dispatch();
}

void Model::buyPromotionAll(const std::string& promotion, bool isBought) {
    _vars.promotionDict.at(promotion).purchased = isBought;
    for (const auto& record : today().records)
        record->buyPromotion(promotion, isBought);
    signal_onUpdate.dispatch();
}

void Model::buyPromotion(int index, const std::string& promotion, bool isBought) {
    todayAt(index).buyPromotion(promotion, isBought);
}

// Counts promotions that are bought but not yet redeemed, so one already paid for is not charged
// again.
double Model::pendingPromotionsCost(int index) const {
    double cost = 0;
    for (const auto& [id, promotion] : todayAt(index).promotions)
        if (promotion.isPurchased && !promotion.isRedeemed)
            cost += _vars.promotionDict.at(id).cost;
    return cost;
}

bool Model::canPayPendingPromotions(int index) const {
    return money::covers(_balance, pendingPromotionsCost(index));
}

// Returns false and changes nothing when the balance falls short. Otherwise the total is paid at
// once and added to this place's marketing cost, and then the promotions take effect.
bool Model::payAndRedeemPromotions(int index) {
    if (!canPayPendingPromotions(index))
        return false;
    SimulationData& record = todayAt(index);
    const double cost = pendingPromotionsCost(index);
    spendBalance(cost);
    record.marketingCost += cost;
    record.putPromotionsIntoEffect();
    return true;
}

// The money needed to buy one more increment for each shelf holding less than an increment, at its
// quoted unit cost. If an increment were 50, a shelf of 30 units quoted at 0.20 would add 10, and
// a shelf of 50 would add nothing.
double Model::restockingReserve() const {
    double restocking = 0;
    for (const Shelf* shelf : {&_shelves.eggs, &_shelves.milk, &_shelves.flavour, &_shelves.cones})
        if (shelf->stock.count() < G::STOCK_INCREMENT)
            restocking += G::STOCK_INCREMENT * shelf->quotedUnitCost;
    return restocking;
}

bool Model::buyUpgrade(const std::string& upgrade) {
    UpgradeData& wanted = _vars.upgradesDict.at(upgrade);
    // The restocking reserve counts towards the test but is not spent; just the upgrade's own cost
    // leaves the balance. canSpend also holds back today's rent.
    if (wanted.purchased || !canSpend(wanted.cost + restockingReserve()))
        return false;
    wanted.purchased = true;
    spendBalance(wanted.cost);
    signal_onUpdate.dispatch();
    return true;
}

double Model::cashToKeep() const {
    return calculateRentCostsAll(currentDay());
}

// With a balance of 100 and rents of 30 today, an amount of 60 passes because 70 or less leaves
// the rent covered.
bool Model::canSpend(double amount) const {
    return money::covers(_balance - amount, cashToKeep());
}

// Prices what is missing from the shelves to make this many tubs. Ingredients scale with the tubs,
// but a single cone is enough whatever their number. The missing units are converted to whole
// purchase steps, and the price is that of the steps, not of the bare shortage.
double Model::toppingUpCost(const Product& product, int tubs) const {
    const std::pair<const char*, int> needs[] = {{G::MILK, product.recipeMilk * tubs},
                                                 {G::EGGS, product.recipeEggs * tubs},
                                                 {G::FLAVOUR, product.recipeFlavour * tubs},
                                                 {G::CONE, 1}};
    double cost = 0;
    for (const auto& [item, least] : needs) {
        const int lacking = std::max(0, least - shelf(item).stock.count());
        const int bought = G::stockStepsFor(lacking) * G::STOCK_INCREMENT;
        cost += calculateBulkDiscount(item, bought);
    }
    return cost;
}

// Assumes one tub of the shared recipe for each place rented today.
double Model::lackingStockCost() const {
    return toppingUpCost(_product, getRentedLocationCount(currentDay()));
}

bool Model::canOpenAnywhere() const {
    // Starting from infinity means that an empty place list gives a rent no balance can cover.
    double cheapestRent = std::numeric_limits<double>::infinity();
    for (const auto& [name, place] : _vars.placeDict)
        cheapestRent = std::min(cheapestRent, place.cost);
    // The test uses the cheapest recipe sizes allowed and a single tub, so it asks about the least
    // costly way to start, not about the current recipe.
    const Product leanest{.recipeMilk = Product::kLeastOfIngredient,
                          .recipeEggs = Product::kLeastOfIngredient,
                          .recipeFlavour = Product::kLeastOfIngredient};
    return money::covers(_balance, cheapestRent + toppingUpCost(leanest, 1));
}

int Model::calculateServeTime() const {
    return wholeSeconds(_vars.timeToServe * Multipliers::of(_vars).serveTime);
}

int Model::calculatePayTime() const {
    return wholeSeconds(_vars.timeToPay * Multipliers::of(_vars).payTime);
}

int Model::calculateMakeTubTime() const {
    return wholeSeconds(_vars.timeToMake * Multipliers::of(_vars).makeTime);
}

double Model::calculateUnitCost(const std::string& item, int quantity) const {
    return _vars.stockDict.at(item).unitPrice(quantity);
}

// The total price, not the reduction: 50 units at a bulk unit price of 0.20 give 10.
double Model::calculateBulkDiscount(const std::string& item, int quantity) const {
    return quantity * calculateUnitCost(item, quantity);
}

// Quotes a price and announces the total without buying anything or touching the balance.
void Model::calculateStock(const std::string& item, int quantity) {
    quote(item, calculateUnitCost(item, quantity));
    signal_onStockCostUpdate.dispatch(item, calculateBulkDiscount(item, quantity));
    signal_onUpdate.dispatch();
}

void Model::buyStock(const std::string& item, int quantity) {
    if (quantity != 0) {
        const double cost = calculateBulkDiscount(item, quantity);
        // Paying comes before shelving. A negative quantity at a positive unit price gives a
        // negative cost, so spendBalance throws and the shelves stay as they were.
        spendBalance(cost);
        shelve(item, quantity, cost, hasUpgrade(G::UPGRADE_SUPER_FRIDGE));
        signal_onStockCostUpdate.dispatch(item, cost);
    }
    signal_onUpdate.dispatch();
}

} // namespace brenlow
