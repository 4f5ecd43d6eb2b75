/*
 * Plays on as a patient player would, one small step at a time. stepOn looks at the screens that
 * are up, does what they call for and lets time pass; findWayOn repeats it until a new morning or
 * the title comes, and turns towards the title once the model has refused to start the day.
 * Nothing is remembered between steps but what findWayOn's listeners note, so it can begin from
 * any state.
 */
#include "rough/WayOn.h"

#include "platform/core/Text.h"
#include "platform/display/DrawList.h"
#include "zq/display/screenmanager/ZqIScreen.h"

namespace brenlow {

namespace {

// A hundred steps are thus at least 70 seconds on the game's clock.
constexpr double kStepMilliseconds = 700;
/// Several times what a day on fast forward and all the panels around it take.
constexpr int kMostSteps = 100;

/// In the order in which they cover one another.
constexpr const char* kWaysOut[] = {"PopupScreen/CLOSE",           "ScoresScreen/close",
                                    "FrontPageScreen/PLAY",        "CompleteScreen/CLOSE",
                                    "EndOfDayReportsScreen/close", "ReportsScreen/continue"};

bool tapIfThere(GameDriver& game, std::string_view path) {
    const bool isThere = game.has(path);
    if (isThere)
        game.tap(path);
    return isThere;
}

// Stops at the first path that is there, so one call closes one thing and the order of the table
// decides which.
bool closeWhatIsInTheWay(GameDriver& game) {
    return std::ranges::any_of(kWaysOut, [&game](const char* path) { return tapIfThere(game, path); });
}

// Makes one tap at most. A day already on fast forward gets none and simply runs on.
void runTheDay(GameDriver& game) {
    if (game.model().isPauseHeld())
        game.tap("SimulationScreen/Cancel");
    else if (game.model().isPaused())
        game.tap("pause");
    else if (game.model().timeScale() == 1)
        game.tap("forward");
}

void restockAndStart(GameDriver& game) {
    // Opening the store takes up the whole step; the shelves wait for the next one, when the panel
    // has had time to arrive.
    if (!game.has("StoreScreen")) {
        tapIfThere(game, G::LBL_STORE);
        return;
    }
    // An item with less than two increments in stock gets two more in the basket, and the others
    // are left alone.
    for (const char* item : {G::MILK, G::EGGS, G::FLAVOUR, G::CONE})
        if (game.model().shelf(item).stock.count() < 2 * G::STOCK_INCREMENT)
            game.tap(concat("StoreScreen/", item, "/plus"), 2);
    game.tap("StoreScreen/buy");
    // Too dear: the day may still start on what there is.
    if (closeWhatIsInTheWay(game))
        game.advance(kStepMilliseconds);
    // Reached even after a purchase that failed, and does nothing if Start is not there.
    tapIfThere(game, G::LBL_START);
}

// Takes several calls: one closes what is in the way, another opens the options, and a later one
// quits.
void stepToTitle(GameDriver& game) {
    if (!closeWhatIsInTheWay(game) && !tapIfThere(game, "OptionsScreen/quit"))
        tapIfThere(game, G::LBL_OPTIONS);
    game.advance(kStepMilliseconds);
}

} // namespace

void stepOn(GameDriver& game) {
    if (!closeWhatIsInTheWay(game))
        (game.has("SimulationScreen") ? runTheDay : restockAndStart)(game);
    game.advance(kStepMilliseconds);
}

void findWayOn(GameDriver& game) {
    // The listeners write to locals of this call, so they belong to an Owner that ends with it.
    Owner listening;
    bool isRefused = false;
    bool hasLeftTitle = false;
    bool hasDawned = false;
    game.model().signal_onRefusal.add(listening, [&isRefused](Model::Refusal) { isRefused = true; });
    // The ready signal of a first run is not a new morning, so it does not count.
    game.model().signal_onReady.add(listening, [&] { hasDawned = !game.model().isFirstRun(); });

    for (int step = 0; step < kMostSteps; ++step) {
        const bool isOnTitle = game.has("FrontPageScreen");
        // The morning needs both the signal and the news on screen. The title counts only after it
        // has been left: a search that begins there must get into the game first.
        if ((hasDawned && game.has("NewsScreen")) || (hasLeftTitle && isOnTitle))
            return;
        hasLeftTitle = hasLeftTitle || (!isOnTitle && game.has("CashCounterScreen"));
        (isRefused ? stepToTitle : stepOn)(game);
        composeFrame();
    }
    throw std::runtime_error("There is no way on from: " + joinTexts(screensThatAreUp(), ", "));
}

std::vector<std::string> screensThatAreUp() {
    std::vector<std::string> names;
    for (const ZqIScreen* screen : GameDriver::all<ZqIScreen>())
        names.push_back(screen->name());
    return names;
}

void composeFrame() {
    // The list is thrown away; filling it is the point, as that runs the drawing code of
    // everything on the stage.
    DrawList list;
    mainStage().drawInto(list, mainStage().screenSize());
}

} // namespace brenlow
