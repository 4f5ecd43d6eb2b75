#pragma once

#include "autoplay/Season.h"

namespace brenlow {

/// Each morning weighs places, staff, products and each place's promotion against the weather and the news,
/// and invests what it can spare. It knows what the screens and earlier seasons teach, how busy each place
/// usually is among them.
class SkilledPlayer : public Player {
public:
    /// It never buys, hires or rents what has that name.
    explicit SkilledPlayer(std::string forgone = {}) : _forgone(std::move(forgone)) {}

    void plan(Model& model) override;
    /// Moves each place's price as near to what its rating bears as the mixer allows, and buys the promotion
    /// that each place needs.
    void mix(Model& model) override;

private:
    struct Stall {
        const PlaceData* place;
        /// Bought in the place's mixer.
        const PromotionData* promotion;
        double cones;
        /// Today's profit, plus what the change of rating will be worth.
        double worth;
        double outlay;
    };

    struct Plan {
        std::vector<const StaffData*> staff;
        Product product;
        std::vector<Stall> stalls;
        double worth = 0;
    };

    void invest(Model& model) const;
    Plan choosePlan(Model& model) const;
    void chooseStalls(const Model& model, Plan& plan) const;
    Stall forecast(const Model& model, const Plan& plan, const Multipliers& multipliers,
                   const PlaceData& place, const PromotionData* promotion) const;

    std::string _forgone;
    /// Today's.
    Plan _plan;
};

} // namespace brenlow
