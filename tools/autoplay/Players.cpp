#include "autoplay/Players.h"

#include "autoplay/Shopping.h"

#include <algorithm>

namespace brenlow {

namespace {

/// What a stall without help sells on a good day.
constexpr int kConesOfOneStall = 15;

} // namespace

void SteadyPlayer::plan(Model& model) {
    restock(model, kConesOfOneStall);
}

void GreedyPlayer::plan(Model& model) {
    model.setConePriceAll(model.vars().maxPrice);
    SteadyPlayer::plan(model);
}

void Spendthrift::plan(Model& model) {
    rentOnly(model, {G::LOCATION_CORVESSI, G::LOCATION_NEW_YORK, G::LOCATION_PARIS});
    restock(model, 2 * kConesOfOneStall * SimulationData::kSlotCount);
    for (const UpgradeData* upgrade : model.vars().upgrades())
        model.buyUpgrade(upgrade->name);
    for (const StaffData* staff : model.vars().staff())
        model.hireStaff(*staff, true);
    for (const PromotionData* promotion : model.vars().promotions())
        model.buyPromotionAll(promotion->name);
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
