/*
 * Keeps the shared stock on four shelves and answers what is there, what it is worth and what a
 * tub or a cone costs. A small table of rules links each item id to its shelf and to the bucket
 * for fresh units, so calls that name an item go through one lookup. Buying adds to a shelf,
 * making a tub takes from three of them, and the night ages two.
 */
#include "icecream/model/Stockroom.h"

#include "icecream/model/G.h"
#include "platform/core/Text.h"

#include <stdexcept>

namespace brenlow {

namespace {

struct ShelfRule {
    std::string_view item;
    Stockroom::Shelf Stockroom::Shelves::*shelf;
    /// Where fresh units go: the number of nights that they survive.
    int bucket = 0;
    // Stays 0 for flavour and cones, so a fridge makes no difference to them.
    int fridgeBucket = 0;
};

constexpr ShelfRule kRules[] = {
    {.item = G::MILK, .shelf = &Stockroom::Shelves::milk, .bucket = 0, .fridgeBucket = 3},
    {.item = G::EGGS, .shelf = &Stockroom::Shelves::eggs, .bucket = 2, .fridgeBucket = 6},
    {.item = G::FLAVOUR, .shelf = &Stockroom::Shelves::flavour},
    {.item = G::CONE, .shelf = &Stockroom::Shelves::cones},
};

const ShelfRule& ruleFor(std::string_view item) {
    for (const ShelfRule& rule : kRules)
        if (rule.item == item)
            return rule;
    // An unknown id ends here, before a caller has touched any shelf.
    throw std::invalid_argument(concat("Not a stock item: ", item));
}

} // namespace

const Stockroom::Shelf& Stockroom::shelf(std::string_view item) const {
    return _shelves.*ruleFor(item).shelf;
}

double Stockroom::totalStockValue() const {
    return stockValueMilk() + stockValueEggs() + stockValueFlavour() + stockValueCones();
}

bool Stockroom::hasIngredientsFor(const Product& product, int tubs) const {
    // Two tubs of a recipe with 3 milk need 6 milk in stock, and exactly 6 is enough. Cones are
    // not looked at.
    return stockMilk() >= product.recipeMilk * tubs && stockEggs() >= product.recipeEggs * tubs &&
           stockFlavour() >= product.recipeFlavour * tubs;
}

double Stockroom::tubCost(const Product& product) const {
    return _shelves.milk.stock.averageUnitCost() * product.recipeMilk +
           _shelves.eggs.stock.averageUnitCost() * product.recipeEggs +
           _shelves.flavour.stock.averageUnitCost() * product.recipeFlavour;
}

double Stockroom::coneCost(const Product& product) const {
    // With a tub cost of 6, 12 cones per tub and cones at 0.10, this gives 0.60.
    return tubCost(product) / product.conesPerTub + calculateAverageUnitCost(G::CONE);
}

void Stockroom::shelve(std::string_view item, int units, double cost, bool hasFridge) {
    const ShelfRule& rule = ruleFor(item);
    (_shelves.*rule.shelf).stock.add(units, hasFridge ? rule.fridgeBucket : rule.bucket, cost);
}

void Stockroom::quote(std::string_view item, double unitCost) {
    (_shelves.*ruleFor(item).shelf).quotedUnitCost = unitCost;
}

void Stockroom::takeIngredients(const Product& product) {
    // Takes the units of one tub without checking the stock; `hasIngredientsFor` is the test for
    // that.
    _shelves.milk.stock.takeOldestFirst(product.recipeMilk);
    _shelves.eggs.stock.takeOldestFirst(product.recipeEggs);
    _shelves.flavour.stock.takeOldestFirst(product.recipeFlavour);
}

double Stockroom::ageOvernight() {
    return _shelves.eggs.stock.age() + _shelves.milk.stock.age();
}

} // namespace brenlow
