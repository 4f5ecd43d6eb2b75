#pragma once

#include "autoplay/Season.h"

namespace brenlow {

/// Each morning weighs places, staff, promotions and products against the weather and the news, and invests
/// what it can spare. It knows what the screens and a season's experience teach. How busy a place is no
/// screen says, so it finds that out by trading there.
class SkilledPlayer : public Player {
public:
    /// It never buys, hires or rents what has that name.
    explicit SkilledPlayer(std::string forgone = {}) : _forgone(std::move(forgone)) {}

    void plan(Model& model) override;
    /// Moves each place's price as near to what its rating bears as the mixer allows.
    void mix(Model& model) override;
    void review(const Model& model) override;

private:
    struct Stall {
        const PlaceData* place;
        double cones;
        /// Today's profit, plus what the change of rating will be worth.
        double worth;
        double outlay;
    };

    struct Plan {
        std::vector<const StaffData*> staff;
        const PromotionData* promotion = nullptr;
        Product product;
        std::vector<Stall> stalls;
        double worth = 0;
    };

    /// What has been seen of a place: the customers who came, and the sum of the days' exposures.
    struct Experience {
        double customers = 0;
        double exposure = 0;
    };

    void invest(Model& model) const;
    Plan choosePlan(Model& model) const;
    void chooseStalls(const Model& model, Plan& plan) const;
    Stall forecast(const Model& model, const Plan& plan, const Multipliers& multipliers,
                   const PlaceData& place) const;
    double usualCrowd(const PlaceData& place) const;

    std::string _forgone;
    /// By the places' row ids.
    std::map<int, Experience> _experience;
    /// The share of each of today's places' usual crowd that should come to the stall.
    std::vector<double> _exposures;
};

} // namespace brenlow
