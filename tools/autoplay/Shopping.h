#pragma once

#include "icecream/model/Model.h"

// Errands that every scripted player runs in the same way.

namespace brenlow {

/// The rent of the places rented now.
double rentOfToday(const Model& model);

/// Tops up the stock for that many cones of today's product, in the stock panel's steps and as far as the
/// cash goes without eating into today's rent. What will keep is bought in bulk.
void restock(Model& model, double cones);

/// Gives up today's places for these.
void rentOnly(Model& model, const std::vector<std::string>& places);

void setProduct(Model& model, const Product& product);

/// Buys the promotion at that place alone, in its mixer, once the day has begun: on top of any bought there.
void promoteInMixer(Model& model, int index, const PromotionData& promotion);

/// The cones that one stall can sell in a day if its queue never runs dry.
double stallCapacity(const GameVars& vars, const Multipliers& multipliers, int conesPerTub);

/// Roughly what a stall sells to a crowd of that size.
double expectedSales(double customers, double capacity);

/// How many of a crowd stop at a stall of that popularity.
double shareWhoStop(double popularity);

} // namespace brenlow
