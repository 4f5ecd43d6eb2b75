// Whole games of the scripted players.

#include "autoplay/Players.h"
#include "autoplay/SkilledPlayer.h"
#include "balance/Study.h"
#include "icecream/simulation/TradingDay.h"
#include "platform/core/Text.h"

#include <cstdio>

namespace brenlow {

namespace {

// Sizes the level days that Watch keeps and sets where the upgrades' days begin in a season's
// figures. review() indexes by level without a bounds check, so the model's level must stay within
// it.
constexpr int kTopLevel = 4;

/// Passes every step to the player it watches, and keeps what the seasons table reports besides the books:
/// the lowest rating that any rented place fell to, and the days on which the player got somewhere. Days
/// count from 1, as on the screen; 0 is never.
class Watch : public Player {
public:
    // The watched player is not owned and must outlive the Watch. upgradeDays starts as one 0 for
    // each upgrade, so the row ids must lie below that count or at() throws.
    Watch(Player& player, std::size_t upgrades) : upgradeDays(upgrades), _player(player) {}

    void plan(Model& model) override { _player.plan(model); }
    bool economise(Model& model) override { return _player.economise(model); }
    void mix(Model& model) override { _player.mix(model); }
    void watch(const TradingDay& day) override { _player.watch(day); }
    void review(const Model& model) override {
        _player.review(model);
        // Keeps the minimum over the day's places and, as reviews follow one another, over the
        // season.
        for (int index = 0; index < model.getSimulationCount(model.currentDay()); ++index)
            lowestRating =
                std::min(lowestRating,
                         model.getSimulationData(model.currentDay(), index).calculateLocationPopularity());
        // The model counts days from 0. Adding 1 matches the screen and leaves 0 free to mean
        // never.
        const int day = model.currentDay() + 1;
        // Fills each level up to the present one and leaves days already noted alone. A rise from
        // level 1 to 3 seen on day 5 gives both levels 2 and 3 day 5.
        for (int level = 1; level <= model.level(); ++level)
            levelDays[level - 1] = levelDays[level - 1] > 0 ? levelDays[level - 1] : day;
        // The day noted is that of the first review that finds the upgrade purchased; later
        // reviews skip it.
        for (const UpgradeData* upgrade : model.vars().upgrades())
            if (upgrade->purchased && upgradeDays.at(upgrade->id) == 0)
                upgradeDays.at(upgrade->id) = day;
    }

    // Stays at 1 if no rating falls below that or no day is reviewed.
    double lowestRating = 1;
    // Level 1 is at index 0. The days are doubles so that they can join the season's other figures
    // in one row.
    std::array<double, kTopLevel> levelDays{};
    /// By the upgrades' row ids.
    std::vector<double> upgradeDays;

private:
    Player& _player;
};

/// The figures of one season, in this order.
enum Figure : std::size_t { kFinished, kEbit, kSold, kLowestRating, kLevelDays };
// The level days start at position 4 and take four places, so the upgrades start at 8: level 3 is
// at 6 and the upgrade with id 2 at 10.
constexpr std::size_t kUpgradeDays = kLevelDays + kTopLevel;

/// Presses Start and looks at the stall.
struct Newcomer : Player {
    // Adds 1 for a look that finds a queue and 0 for one that does not, so the mean is the share
    // of looks with a queue.
    void watch(const TradingDay& day) override { hasQueue.add(day.primary().queueLength() > 0 ? 1 : 0); }

    Sample hasQueue;
};

// Plays only the first day of a new game for each seed and sums the games up in one row.
void studyFirstDay(const Study& study) {
    const auto bySeed = measureSeeds(study, [&](int seed) -> std::vector<double> {
        StudiedGame game(study, seed);
        Newcomer newcomer;
        // A day that is not played yields an empty row. column() passes over it, so the seed
        // counts neither as started nor in the means.
        if (!playDay(game.clock, newcomer))
            return {};
        // The order is the one that the column() calls below rely on. A queue in 3 of 12 looks
        // becomes 25, ready for the per cent sign.
        return {game.model.calculateEBITAll(0), game.model.calculateConesSoldAll(0),
                static_cast<double>(game.model.getSimulationData(0, 0).customersQuit),
                100 * newcomer.hasQueue.mean()};
    });
    const Sample ebit = column(bySeed, 0);
    std::printf("| first day | started | in profit | mean EBIT | lowest | highest | cones sold | customers "
                "lost | day with a queue |\n"
                "|---|--:|--:|--:|--:|--:|--:|--:|--:|\n");
    // A sample without values has no mean, lowest or highest, so only the table's head is printed
    // when no game started.
    if (ebit.size() > 0)
        std::printf("| newcomer | %.0f | %d | %.1f | %.1f | %.1f | %.1f | %.1f | %.0f%% |\n\n", ebit.size(),
                    ebit.countAbove(0), ebit.mean(), ebit.lowest(), ebit.highest(), column(bySeed, 1).mean(),
                    column(bySeed, 2).mean(), column(bySeed, 3).mean());
}

void printMilestone(const std::string& name, const Sample& days) {
    if (days.size() == 0)
        std::printf("| %s | 0 | | | |\n", name.c_str());
    else
        std::printf("| %s | %.0f | %.0f | %.0f | %.0f |\n", name.c_str(), days.size(), days.lowest(),
                    days.mean(), days.highest());
}

/// The days of one milestone, in the games that reached it.
Sample daysOf(const std::vector<std::vector<double>>& bySeed, std::size_t position) {
    // Dropping the zeros keeps games that never got there out of the mean: 3, 0 and 7 give two
    // games with a mean of 5.
    Sample days;
    for (const double day : column(bySeed, position).values)
        if (day > 0)
            days.add(day);
    return days;
}

/// Prints one row.
std::vector<std::vector<double>> printStrategy(const Study& study, const char* name, const PlayerMaker& make,
                                               double timeScale = 1) {
    auto bySeed = playSeasons(study, make, timeScale);
    const Sample ebit = column(bySeed, kEbit);
    // Finished is stored as 1 or 0, so counting the values above 0 counts the finished games. The
    // last column is the lowest rating in any of the games, not a mean.
    std::printf("| %s | %d | %d | %.0f | %.0f | %.0f | %.0f | %.2f |\n", name,
                column(bySeed, kFinished).countAbove(0), ebit.countAbove(0), ebit.mean(), ebit.lowest(),
                ebit.highest(), column(bySeed, kSold).mean(), column(bySeed, kLowestRating).lowest());
    return bySeed;
}

// The strategy cannot be deduced and has to be named in the call. Each call of the returned
// function builds a fresh player, so nothing learnt in one game reaches the next.
template <class Strategy>
PlayerMaker maker() {
    return [] { return std::make_unique<Strategy>(); };
}

} // namespace

std::vector<std::vector<double>> playSeasons(const Study& study, const PlayerMaker& make, double timeScale) {
    return measureSeeds(study, [&](int seed) {
        StudiedGame game(study, seed);
        const auto player = make();
        // The season is played with the Watch in the player's stead. It is declared after the
        // player, so it is destroyed first and its reference holds throughout.
        Watch watch(*player, game.model.vars().upgrades().size());
        const bool finished = game.playSeason(watch, timeScale);
        // The first four figures must keep the order of Figure, since readers pick them by
        // position.
        std::vector<double> figures = {finished ? 1.0 : 0.0, game.model.calculateEBITTotal(),
                                       game.model.accountsOfGame().conesSold, watch.lowestRating};
        // Levels go before upgrades, as kLevelDays and kUpgradeDays assume.
        figures.insert(figures.end(), watch.levelDays.begin(), watch.levelDays.end());
        figures.insert(figures.end(), watch.upgradeDays.begin(), watch.upgradeDays.end());
        return figures;
    });
}

void studySeasons(const Study& study) {
    studyFirstDay(study);

    std::printf(
        "| season | finished | in profit | mean EBIT | lowest | highest | cones sold | lowest rating |\n"
        "|---|--:|--:|--:|--:|--:|--:|--:|\n");
    const auto steady = printStrategy(study, "steady", maker<SteadyPlayer>());
    printStrategy(study, "steady, fast forward", maker<SteadyPlayer>(), Model::kFastTimeScale);
    const auto growing = printStrategy(study, "newcomer who grows", maker<GrowingNewcomer>());
    printStrategy(study, "expanding", maker<ExpandingPlayer>());
    const auto skilled = printStrategy(study, "skilled", maker<SkilledPlayer>());
    printStrategy(study, "skilled, fast forward", maker<SkilledPlayer>(), Model::kFastTimeScale);
    // maker() passes no constructor arguments, so a player that needs one gets its own lambda.
    printStrategy(study, "skilled, never buys the van",
                  [] { return std::make_unique<SkilledPlayer>(G::UPGRADE_ICECREAM_VAN); });
    printStrategy(study, "highest price", maker<GreedyPlayer>());
    printStrategy(study, "everything at once", maker<Spendthrift>());

    // Both tables hold a row for each seed in the same order, so equal indices mean equal weather
    // and news. A tie does not count as ahead.
    int ahead = 0;
    for (std::size_t seed = 0; seed < growing.size(); ++seed)
        ahead += growing[seed][kEbit] > steady[seed][kEbit] ? 1 : 0;
    std::printf("\nThe newcomer who grows ended ahead of the steady player in %d of %zu games.\n", ahead,
                growing.size());

    std::printf("\n| the skilled player's | games | earliest day | mean | latest |\n|---|--:|--:|--:|--:|\n");
    for (int level = 1; level <= kTopLevel; ++level)
        printMilestone(concat("level ", level), daysOf(skilled, kLevelDays + level - 1));
    // Serves only to list the upgrades under the study's settings. No day of it is played, so the
    // choice of seed does not show in the table.
    const StudiedGame game(study, 0);
    for (const UpgradeData* upgrade : game.model.vars().upgrades())
        printMilestone(upgrade->name, daysOf(skilled, kUpgradeDays + upgrade->id));
    std::printf("\n");
}

} // namespace brenlow
