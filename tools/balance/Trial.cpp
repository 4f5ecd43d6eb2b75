/*
 * Measures a fixed business over a few days for each seed and gives the mean EBIT and cones of a
 * day. runTrial() hands each new game ample cash and a StagedPlayer, whose plan sets up the
 * places, purchases, prices and stock that the Situation describes. The days are played in turn,
 * and measureSeeds() gathers a pair of figures from each game.
 */
#include "balance/Trial.h"

#include "autoplay/Season.h"
#include "autoplay/Shopping.h"

namespace brenlow {

namespace {

/// Long enough for milk and eggs to spoil, fridge or no fridge.
constexpr int kTrialDays = 8;
constexpr double kAmpleCash = 100'000;
// An expected 200 cones are stocked as 250, so that sales somewhat above the estimate still find
// stock.
constexpr double kSpareStock = 1.25;

class StagedPlayer : public Player {
public:
    explicit StagedPlayer(const Situation& situation) : _situation(situation) {}

    void plan(Model& model) override {
        // Renting comes first because stage() works on the day's records of the places, and buying
        // comes before stage() because its estimate reads the model's multipliers.
        rentOnly(model, _situation.places);
        setProduct(model, {2, 2, 2, model.conePerTubMax(), 0});
        for (const std::string& name : _situation.purchases)
            buy(model, name);
        double cones = 0;
        for (int index = 0; index < std::ssize(_situation.places); ++index)
            cones += stage(model, model.getSimulationData(model.currentDay(), index));
        restock(model, cones * kSpareStock);
    }

private:
    // A name that is neither an upgrade nor a staff member is taken for a promotion.
    static void buy(Model& model, const std::string& name) {
        if (model.vars().upgradesDict.contains(name))
            model.buyUpgrade(name);
        else if (model.vars().staffDict.contains(name))
            model.hireStaff(model.vars().staffDict.at(name), true);
        else
            model.buyPromotionAll(name);
    }

    /// Returns the cones that the place should sell.
    double stage(const Model& model, SimulationData& record) const {
        PlaceData& place = *record.location;
        // Adds what the place lacks: a starting rating of 0.4 and a wanted 0.7 give 0.3.
        place.popularityAdded = _situation.rating > 0 ? _situation.rating - place.popularity : 0;
        if (!_situation.weather.empty())
            place.weather = &model.vars().weatherDict.at(_situation.weather);
        // The price follows from the popularity, so the rating and weather must be set before it.
        record.conePrice = priceLimit(record.calculatePopularity());
        record.putPromotionsIntoEffect();
        return expectedSales(record.calculatePeopleMax() * shareWhoStop(record.calculatePopularity()),
                             stallCapacity(model.vars(), Multipliers::of(model.vars()), record.conesPerTub));
    }

    // Held by reference, so the situation must outlive the player.
    const Situation& _situation;
};

} // namespace

TrialResult runTrial(const Study& study, const Situation& situation) {
    const auto bySeed = measureSeeds(study, [&](int seed) {
        StudiedGame game(study, seed);
        game.model.giveBalance(kAmpleCash);
        StagedPlayer player(situation);
        for (int day = 0; day < kTrialDays; ++day) {
            if (!playDay(game.clock, player, situation.timeScale))
                throw std::runtime_error("A trial's day was refused.");
            game.model.startNewDay();
        }
        // Totals become daily means: an EBIT of 1,600 over the 8 days is 200.
        return std::vector<double>{game.model.calculateEBITTotal() / kTrialDays,
                                   game.model.accountsOfGame().conesSold / kTrialDays};
    });
    return {column(bySeed, 0), column(bySeed, 1)};
}

} // namespace brenlow
