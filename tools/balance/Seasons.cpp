// Whole games of the scripted players.

#include "autoplay/Players.h"
#include "autoplay/SkilledPlayer.h"
#include "balance/Study.h"
#include "icecream/simulation/TradingDay.h"
#include "platform/core/Text.h"

#include <cstdio>

namespace brenlow {

namespace {

constexpr int kTopLevel = 4;

/// The skilled player, with the days on which it got somewhere. Days count from 1, as on the screen.
class WatchedPlayer : public SkilledPlayer {
public:
    void review(const Model& model) override {
        SkilledPlayer::review(model);
        const int day = model.currentDay() + 1;
        for (int level = 1; level <= model.level(); ++level)
            levelDays.try_emplace(level, day);
        for (const UpgradeData* upgrade : model.vars().upgrades())
            if (upgrade->purchased)
                upgradeDays.try_emplace(upgrade->id, day);
    }

    std::map<int, int> levelDays;
    std::map<int, int> upgradeDays;
};

struct PlayerWithoutVan : SkilledPlayer {
    PlayerWithoutVan() : SkilledPlayer(G::UPGRADE_ICECREAM_VAN) {}
};

/// Presses Start and looks at the stall.
struct Newcomer : Player {
    void watch(const TradingDay& day) override { hasQueue.add(day.primary().queueLength() > 0 ? 1 : 0); }

    Sample hasQueue;
};

void studyFirstDay(const Study& study) {
    Sample ebit, sold, lost, busy;
    for (int seed = 1; seed <= study.seeds; ++seed) {
        StudiedGame game(study, seed);
        Newcomer newcomer;
        if (!playDay(game.clock, newcomer))
            continue;
        ebit.add(game.model.calculateEBITAll(0));
        sold.add(game.model.calculateConesSoldAll(0));
        lost.add(game.model.getSimulationData(0, 0).customersQuit);
        busy.add(100 * newcomer.hasQueue.mean());
    }
    std::printf("| first day | started | in profit | mean EBIT | lowest | highest | cones sold | customers "
                "lost | day with a queue |\n"
                "|---|--:|--:|--:|--:|--:|--:|--:|--:|\n");
    if (ebit.size() > 0)
        std::printf("| newcomer | %.0f | %d | %.1f | %.1f | %.1f | %.1f | %.1f | %.0f%% |\n\n", ebit.size(),
                    ebit.countAbove(0), ebit.mean(), ebit.lowest(), ebit.highest(), sold.mean(), lost.mean(),
                    busy.mean());
}

/// Prints one row, and returns the players as the season left them.
template <class Strategy>
std::vector<Strategy> studyStrategy(const Study& study, const char* name, double timeScale = 1) {
    std::vector<Strategy> players(study.seeds);
    Sample ebit, sold, finished;
    for (int seed = 1; seed <= study.seeds; ++seed) {
        StudiedGame game(study, seed);
        finished.add(playSeason(game.clock, players[seed - 1], timeScale) ? 1 : 0);
        ebit.add(game.model.calculateEBITTotal());
        sold.add(game.model.accountsOfGame().conesSold);
    }
    std::printf("| %s | %d | %d | %.0f | %.0f | %.0f | %.0f |\n", name, finished.countAbove(0),
                ebit.countAbove(0), ebit.mean(), ebit.lowest(), ebit.highest(), sold.mean());
    return players;
}

void printMilestone(const std::string& name, const Sample& days) {
    if (days.size() == 0)
        std::printf("| %s | 0 | | | |\n", name.c_str());
    else
        std::printf("| %s | %.0f | %.0f | %.0f | %.0f |\n", name.c_str(), days.size(), days.lowest(),
                    days.mean(), days.highest());
}

Sample daysOf(const std::vector<WatchedPlayer>& players, std::map<int, int> WatchedPlayer::*milestones,
              int which) {
    Sample days;
    for (const WatchedPlayer& player : players)
        if ((player.*milestones).contains(which))
            days.add((player.*milestones).at(which));
    return days;
}

} // namespace

void studySeasons(const Study& study) {
    studyFirstDay(study);

    std::printf("| season | finished | in profit | mean EBIT | lowest | highest | cones sold |\n"
                "|---|--:|--:|--:|--:|--:|--:|\n");
    studyStrategy<SteadyPlayer>(study, "steady");
    studyStrategy<SteadyPlayer>(study, "steady, fast forward", Model::kFastTimeScale);
    const auto skilled = studyStrategy<WatchedPlayer>(study, "skilled");
    studyStrategy<SkilledPlayer>(study, "skilled, fast forward", Model::kFastTimeScale);
    studyStrategy<PlayerWithoutVan>(study, "skilled, never buys the van");
    studyStrategy<GreedyPlayer>(study, "highest price");
    studyStrategy<Spendthrift>(study, "everything at once");

    std::printf("\n| the skilled player's | games | earliest day | mean | latest |\n|---|--:|--:|--:|--:|\n");
    for (int level = 1; level <= kTopLevel; ++level)
        printMilestone(concat("level ", level), daysOf(skilled, &WatchedPlayer::levelDays, level));
    const StudiedGame game(study, 0);
    for (const UpgradeData* upgrade : game.model.vars().upgrades())
        printMilestone(upgrade->name, daysOf(skilled, &WatchedPlayer::upgradeDays, upgrade->id));
    std::printf("\n");
}

} // namespace brenlow
