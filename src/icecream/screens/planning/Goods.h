#pragma once

#include "icecream/model/G.h"
#include "icecream/screens/controls/NumericStepper.h"

#include <array>

// What the stock panel and the product panel have in common.
namespace brenlow {

/// The stock items by a stepper's tag. The first three go into the recipe.
inline constexpr std::array<const char*, 4> kGoods{G::MILK, G::EGGS, G::FLAVOUR, G::CONE};

/// A stepper that counts goods, with their sounds.
std::shared_ptr<NumericStepper> makeGoodsStepper(NumericStepper::Style style, int tag, Point at = {});

/// Puts the model's quotes back to the prices of single units.
void quoteSingleUnits();

} // namespace brenlow
