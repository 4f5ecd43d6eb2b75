/*
 * Registers gallery scenes for the report books and the day's accounts. The day1 and season scenes
 * take the game to the menus, trade one day or all of them through the model and then put up a
 * screen; the loss scenes set a ruinous figure by hand instead. `tradeUnseen` leaves the current
 * day closed, so `startNewDay` has to come between two calls of it.
 */
#include "gallery/Gallery.h"
#include "icecream/screens/reports/EndOfDayReportsScreen.h"
#include "icecream/screens/reports/ReportsScreen.h"
#include "icecream/simulation/TradingDay.h"
#include "platform/core/Text.h"
#include "zq/display/screenmanager/ZqScreenManager.h"

namespace brenlow::gallery {

namespace {

/// Trades and closes today by the real rules, without showing the street.
void tradeUnseen(GameDriver& game) {
    Model& model = game.model();
    for (const char* item : {G::MILK, G::EGGS, G::FLAVOUR, G::CONE}) {
        const auto aim =
            model.vars().stockDict.at(item).startingValue * model.getSimulationCount(model.currentDay());
        // Only the shortfall is bought: with an aim of 40 and 15 in stock, that is 25. A shelf
        // fuller than the aim gives 0 and not a negative order.
        model.buyStock(item, std::max(0, static_cast<int>(aim) - model.shelf(item).stock.count()));
    }
    if (!model.makePayments())
        throw std::runtime_error(concat("Day ", model.currentDay(), " could not start."));
    TradingDay day;
    day.start();
    model.toggleTimeScale();
    // The scheduler gets the scale that the day is updated with, or the two would run at different
    // speeds.
    GameClocks::scheduler().timescale = model.timeScale();
    while (!day.isOver()) {
        day.update(model.timeScale() / GameClocks::FRAME_RATE);
        game.advanceFrames();
    }
    model.endDay();
}

/// Up to the close of the last day, with a second place from the tenth day and a third from the twentieth.
void tradeSeason(GameDriver& game) {
    Model& model = game.model();
    // The first day is traded before the test, each later one by the last clause, after the body
    // has started it and rented its places. So the loop ends with the last day closed and no new
    // one begun: of 30 days, day 29 is the last traded.
    for (tradeUnseen(game); model.currentDay() + 1 < model.totalDays(); tradeUnseen(game)) {
        model.startNewDay();
        if (model.currentDay() == 10)
            model.rentLocation(G::LOCATION_MUMBAI, 1);
        if (model.currentDay() == 20)
            model.rentLocation(G::LOCATION_RIO, 2);
    }
}

void present(GameDriver& game, const std::shared_ptr<ZqIScreen>& screen) {
    ZqScreenManager::inst().addScreen(
        screen, {.group = GameClocks::GROUP_MENUS, .replaceGroups = {GameClocks::GROUP_NAV}});
    game.settle();
}

void showAccounts(GameDriver& game) {
    game.settle();
    present(game, std::make_shared<EndOfDayReportsScreen>());
}

void openFirstBook(GameDriver& game) {
    game.reachMenus();
    tradeUnseen(game);
    game.model().startNewDay();
    game.settle();
    game.open(G::LBL_REPORTS);
}

void openLastBook(GameDriver& game) {
    game.reachMenus();
    tradeSeason(game);
    game.settle();
    game.model().finalReport();
    game.model().endGame();
    present(game, std::make_shared<ReportsScreen>());
}

void addPages() {
    int turns = 0;
    for (const auto page :
         {ReportsScreen::BALANCE, ReportsScreen::DAILY, ReportsScreen::MONTHLY, ReportsScreen::GRAPH}) {
        for (const auto& [when, open] : {std::pair{"day1", &openFirstBook}, {"season", &openLastBook}}) {
            // The scene runs after this function has returned, so it keeps copies. `turns` is the
            // page's place in the list: no tap for `BALANCE`, three for `GRAPH`.
            scenes()[concat("reports/", when, "/", page)] = [open = open, turns](GameDriver& game) {
                open(game);
                for (int turn = 0; turn < turns; ++turn)
                    game.open("next");
            };
        }
        ++turns;
    }
}

/// A ruinous day: the longest headings and the widest figures.
Scene accountsOfLoss(const std::vector<const char*>& otherPlaces) {
    // The list is copied, since the caller's temporary is gone by the time the scene runs.
    return [otherPlaces](GameDriver& game) {
        game.reachMenus();
        Model& model = game.model();
        for (const char* place : otherPlaces)
            model.rentLocation(place, model.getSimulationCount(0));
        model.primarySimulation()->stockUsed = 12'345.675;
        model.endDay();
        showAccounts(game);
    };
}

const Scenes pages(addPages);
const Scenes accounts{
    {"reports/day1/accounts",
     [](GameDriver& game) {
         game.reachMenus();
         tradeUnseen(game);
         showAccounts(game);
     }},
    {"reports/season/accounts",
     [](GameDriver& game) {
         game.reachMenus();
         tradeSeason(game);
         showAccounts(game);
     }},
    {"reports/loss/two", accountsOfLoss({G::LOCATION_MILANO_NAVIGILI})},
    {"reports/loss/three", accountsOfLoss({G::LOCATION_MILANO_NAVIGILI, G::LOCATION_RIO})},
};

} // namespace

} // namespace brenlow::gallery
