// The product: making it, pricing it, and who wants it.

#include "icecream/model/Model.h"

#include "icecream/model/data/Money.h"
#include "zq/maths/Math2.h"

namespace brenlow {

void Model::makeTub(int index) {
    takeIngredients(todayAt(index));
    signal_onUpdate.dispatch();
}

// Takes the oldest cones first and returns the number left on the shelf afterwards, not the number
// taken.
int Model::useCones(int count) {
    _shelves.cones.stock.takeOldestFirst(count);
    signal_onUpdate.dispatch();
    return stockCones();
}

int Model::conePerTubMax() const {
    return Math2::toInt(_vars.maxConesPerTub);
}

int Model::richestRecipe() const {
    return _vars.richestRecipe();
}

void Model::setRecipeMix(int index, std::string_view item, int amount) {
    todayAt(index).ingredient(item) = amount;
    signal_onUpdate.dispatch();
}

void Model::setConePrice(int index, double price) {
    todayAt(index).conePrice = std::max(0.0, price);
    signal_onUpdate.dispatch();
}

// Stores the value for one of today's places without a range check. The limits on cones per tub
// are applied in setConesPerTubAll, so a caller of this one has to bring a value already in range.
void Model::setConesPerTub(int index, int cones) {
    todayAt(index).conesPerTub = cones;
    signal_onUpdate.dispatch();
}

bool Model::setRecipeMixAll(std::string_view item, int amount) {
    const int present = _product.ingredient(item);
    const int total = _product.recipeTotal() - present + amount;
    // Each limit is tested just in the direction of the change, so a mix already over the limit
    // can still be brought down in steps. With a limit of 12 and a total of 15, cutting an item
    // from 6 to 4 leaves 13 and passes if 4 is not below the least amount, while raising it from 4
    // to 5 is refused.
    if ((amount > present && total > richestRecipe()) ||
        (amount < present && amount < Product::kLeastOfIngredient))
        return false;
    changeEveryProduct([=](Product& product) { product.ingredient(item) = amount; });
    return true;
}

bool Model::setConePriceAll(double price) {
    price = std::max(0.0, price);
    // An unchanged or lower price passes even when it is above the maximum; raising it past the
    // maximum is what fails. Negative input has already become 0 here.
    if (money::isAbove(price, _product.conePrice) && money::isAbove(price, _vars.maxPrice))
        return false;
    changeEveryProduct([price](Product& product) { product.conePrice = price; });
    return true;
}

bool Model::setConesPerTubAll(int cones) {
    const int present = _product.conesPerTub;
    if ((cones > present && cones > conePerTubMax()) || (cones < present && cones < 1))
        return false;
    changeEveryProduct([=](Product& product) { product.conesPerTub = cones; });
    return true;
}

// Applies the change to today's places and then to the shared product, which the range checks
// above compare against. With no place rented today neither changes, yet the update is still sent.
void Model::changeEveryProduct(const std::function<void(Product&)>& change) {
    for (const auto& record : today().records)
        change(*record);
    if (!today().records.empty())
        change(_product);
    signal_onUpdate.dispatch();
}

double Model::calculateCostPerIceCream(int day, int index) const {
    return coneCost(getSimulationData(day, index));
}

double Model::calculateProfitPerIceCream(int day, int index) const {
    return getConePrice(day, index) - calculateCostPerIceCream(day, index);
}

double Model::calculateProfitPerTub(int index) const {
    const Product& product = todayAt(index);
    // Ten cones at 1.50 from a tub costing 6 give a profit of 9.
    return product.conesPerTub * product.conePrice - tubCost(product);
}

bool Model::checkOvercharging(int index) const {
    return money::isAbove(todayAt(index).conePrice, priceLimit(todayAt(index).calculatePopularity()));
}

double Model::calculatePopularity(int day, int index) const {
    return getSimulationData(day, index).calculatePopularity();
}

double Model::calculateBonusPopularity(int day, int index) const {
    return getSimulationData(day, index).calculateBonusPopularity();
}

double Model::calculateLocationPopularity(int day, int index) const {
    return getSimulationData(day, index).calculateLocationPopularity();
}

int Model::calculatePeopleMax(int day, int index) const {
    return getSimulationData(day, index).calculatePeopleMax();
}

} // namespace brenlow
