/*
 * Rates a recipe by its total units, shifts it between quality levels one unit at a time, and
 * finds the price limit for a popularity. Both methods that move units work through
 * `inOrderOfMoving`, which settles ties.
 */
#include "icecream/model/data/Product.h"

#include "icecream/model/G.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <stdexcept>

namespace brenlow {

namespace {

constexpr int kPlainestTotal = 6;

struct PriceBand {
    double fromPopularity;
    double limit;
};

constexpr PriceBand kPriceBands[] = {{0.95, 8}, {0.9, 7.5}, {0.75, 7}, {0.5, 6}, {0.25, 5}, {0.2, 4.5}};
constexpr double kLowestPriceLimit = 4;

/// On a tie the first of these moves.
std::array<int*, 3> inOrderOfMoving(Product& product) {
    // Pointers into the product, so a move changes the recipe itself. The searches return the
    // first of equal amounts.
    return {&product.recipeFlavour, &product.recipeEggs, &product.recipeMilk};
}

int units(const int* amount) {
    return *amount;
}

} // namespace

int& Product::ingredient(std::string_view item) {
    if (item == G::MILK)
        return recipeMilk;
    if (item == G::EGGS)
        return recipeEggs;
    if (item == G::FLAVOUR)
        return recipeFlavour;
    throw std::invalid_argument(concat("Not an ingredient: ", item));
}

int Product::recipeQuality() const {
    return recipeTotal() > kRichestTotal ? 0 : std::max(0, recipeTotal() - kPlainestTotal);
}

void Product::holdTo(int richest) {
    const auto amounts = inOrderOfMoving(*this);
    while (recipeTotal() > richest)
        --**std::ranges::max_element(amounts, {}, units);
}

void Product::stepToQuality(int quality) {
    const auto amounts = inOrderOfMoving(*this);

    // Fixed before the loops, since each move changes the quality. With milk 2, eggs 3 and flavour
    // 3, going from 2 to 4 takes two steps: milk to 3, then flavour to 4.
    const int steps = quality - recipeQuality();
    for (int step = 0; step < steps && recipeTotal() <= kRichestTotal; ++step)
        ++**std::ranges::min_element(amounts, {}, units);
    for (int step = 0; step > steps && recipeTotal() >= kPlainestTotal; --step)
        --**std::ranges::max_element(amounts, {}, units);
}

double priceLimit(double popularity) {
    for (const PriceBand& band : kPriceBands)
        if (popularity >= band.fromPopularity)
            return band.limit;
    return kLowestPriceLimit;
}

} // namespace brenlow
