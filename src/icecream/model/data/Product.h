#pragma once

#include <string_view>

namespace brenlow {

/// What a stall sells: the units that go into one tub, how far a tub stretches, and the price of a cone.
struct Product {
    /// The most units that the product panel puts in a tub.
    static constexpr int kRichestTotal = 10;
    /// The fewest units of each ingredient that the product panel puts in a tub.
    static constexpr int kLeastOfIngredient = 2;

    int& ingredient(std::string_view item);

    int recipeTotal() const { return recipeMilk + recipeEggs + recipeFlavour; }
    /// 1 to 4 for the totals 7 to 10, otherwise 0.
    int recipeQuality() const;
    /// Moves one unit for each level between the present quality and this one, keeping the recipe even.
    void stepToQuality(int quality);
    /// Takes units off the largest ingredient until the recipe holds no more than `richest`.
    void holdTo(int richest);
    /// How good it tastes. Flavour counts most, milk least.
    int recipeScore() const { return 3 * recipeFlavour + 2 * recipeEggs + recipeMilk; }

    int recipeMilk = 0;
    int recipeEggs = 0;
    int recipeFlavour = 0;
    int conesPerTub = 0;
    double conePrice = 0;
};

/// The most that people will pay for a cone from a stall of that popularity.
double priceLimit(double popularity);

} // namespace brenlow
