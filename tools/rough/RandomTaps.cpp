/*
 * Lets a Child loose on a launched game for a fixed number of random gestures and checks the game
 * after each one. The round prepares a save and perhaps the services, then runs the game in an
 * inner block; now and then it draws a frame, steps on as a patient player would, or demands a way
 * on. Once the game is gone, its data folder is loaded again to prove the save. Child and round
 * draw on one Dice and add to one tally.
 */
#include "rough/RandomTaps.h"

#include "icecream/model/data/BuiltInData.h"
#include "platform/core/Text.h"
#include "platform/net/HttpClient.h"
#include "rough/Dice.h"
#include "rough/WayOn.h"
#include "services/ServicesServer.h"
#include "zq/display/screenmanager/ZqIScreen.h"

namespace brenlow {

namespace {

// The usage text in main.cpp names this number as well.
constexpr int kGesturesPerRound = 2000;
// The smallest size stands here three times, so half of the rounds get it.
constexpr ScreenSize kScreens[] = {{480, 320}, {480, 320}, {480, 320}, {960, 640}, {1024, 768}, {1136, 640}};
/// In milliseconds. Most are shorter than any transition.
constexpr double kPauses[] = {0, 0, 0, 10, 35, 35, 70, 70, 120, 200, 350, 700};
constexpr double kLongestHold = 1500;
constexpr double kLongestAbsence = 3000;
// The reach along each axis, either way, so a drag is at most about 113 long and may end up to 80
// outside the stage.
constexpr double kDragReach = 80;

// One gesture in this many is followed by each.
constexpr std::size_t kStepOnRarity = 12;
// With 2000 gestures this comes to about five searches a round, besides the one that always
// follows the last gesture.
constexpr std::size_t kWayOnRarity = 400;
constexpr std::size_t kDrawRarity = 8;

/// A child is soon broke, and would then never see the street.
constexpr double kPocketMoney = 500;

// checkScreens fails the round when one of these is up twice. Screens that are not listed may be
// doubled without complaint.
constexpr const char* kOnlyOnce[] = {"CashCounterScreen", "TopBarScreen",     "NavScreen",
                                     "FrontPageScreen",   "SimulationScreen", "EndOfDayReportsScreen",
                                     "CompleteScreen"};

/// "StoreScreen/plus": a control after the screen that holds it.
std::string describe(const DisplayObject& control) {
    // A control that lies in no screen is named after the topmost object above it.
    const DisplayObject* screen = &control;
    while (screen->parent() && !dynamic_cast<const ZqIScreen*>(screen))
        screen = screen->parent();
    return screen->name() + "/" + control.name();
}

// Holds references to the game, the dice and the tally, so it must end before they do; round()
// declares it after the game.
class Child : public Owner {
public:
    Child(GameDriver& game, Dice& dice, Ordeal& ordeal) : _game(game), _dice(dice), _tally(ordeal.tally) {
        game.model().signal_onReady.add(this, &Child::onMorning);
    }

    // Counts the gesture before making it, so one that throws is in the tally already. The pause
    // afterwards decides how far a transition gets before the next gesture.
    void fidget() {
        struct Gesture {
            const char* name;
            void (Child::*make)();
        };
        static constexpr Gesture kTap{"taps", &Child::tap};
        static constexpr Gesture kOthers[] = {{"double-taps", &Child::doubleTap},
                                              {"drags", &Child::drag},
                                              {"holds", &Child::hold},
                                              {"two-finger taps", &Child::tapWithTwoFingers},
                                              {"resting fingers", &Child::restFinger},
                                              {"hovers", &Child::hover},
                                              {"trips to the background", &Child::leave}};
        // Two gestures in three are plain taps and seven kinds share the rest: of 2000, about 1333
        // are taps and 95 fall to each other kind.
        const Gesture& gesture = _dice.oneIn(3) ? _dice.pick(kOthers) : kTap;
        ++_tally[concat("gestures: ", gesture.name)];
        (this->*gesture.make)();
        pause();
    }

private:
    // Each touch under way needs its own number; a resting finger can stay down while the others
    // come and go.
    enum Finger { kFirst, kSecond, kResting };

    void tap() { _game.tapAt(aim()); }
    void hold() { _game.holdAt(aim(), _dice.between(0, kLongestHold)); }
    void hover() { mainStage().hover(aim()); }

    // Aims once, so the second tap lands on the same point even if the first has brought up
    // another screen there.
    void doubleTap() {
        const Point point = aim();
        _game.tapAt(point);
        pause();
        _game.tapAt(point);
    }

    void drag() {
        const Point from = aim();
        _game.drag(from, from + Point{_dice.between(-kDragReach, kDragReach),
                                      _dice.between(-kDragReach, kDragReach)});
    }

    // The second finger goes down first and lifts last, so a whole tap happens while it is held,
    // usually on another control.
    void tapWithTwoFingers() {
        const Point second = aim();
        mainStage().beginTouch(kSecond, second);
        tap();
        pause();
        mainStage().endTouch(kSecond, second);
    }

    /// Puts a finger down that stays through the gestures to come, or lifts it.
    void restFinger() {
        // The exchange reads and clears _resting in one go: a finger that was down is lifted where
        // it was put, and otherwise a new one goes down.
        if (const auto point = std::exchange(_resting, std::nullopt))
            mainStage().endTouch(kResting, *point);
        else
            mainStage().beginTouch(kResting, _resting.emplace(aim()));
    }

    /// As the host does it, here with a finger down.
    void leave() {
        // The touches are cancelled before the game hears that it is deactivated, and the resting
        // finger goes with them, hence the reset. Time and frames pass between the two signals, so
        // whatever runs on the clock meets an absence.
        mainStage().beginTouch(kFirst, aim());
        mainStage().cancelTouches();
        _resting.reset();
        runtime().signalDeactivate.dispatch();
        _game.clock.advance(_dice.between(0, kLongestAbsence));
        _game.advanceFrames();
        runtime().signalActivate.dispatch();
    }

    // A quarter of the pauses are zero and leave the clock alone, so the next gesture meets the
    // game exactly as the last one left it.
    void pause() {
        if (const double milliseconds = _dice.pick(kPauses); milliseconds > 0)
            _game.advance(milliseconds);
    }

    /// Mostly a control that a finger can reach. It picks a screen first, or the many buttons of the nav bars
    /// would take every panel away before anything on it was touched.
    Point aim() {
        // Drawn before anything else, as it serves both for the one aim in ten that ignores the
        // controls and for when none is found.
        const Point anywhere{_dice.between(0, mainStage().stageWidth()),
                             _dice.between(0, mainStage().stageHeight())};
        const std::vector<ZqIScreen*> screens = _game.all<ZqIScreen>();
        if (screens.empty() || _dice.oneIn(10))
            return anywhere;
        // The tries are bounded because every button may be covered. With five screens there are
        // twenty, and a screen without buttons or a skipped nav bar uses one up.
        for (std::size_t attempt = 0; attempt < 4 * screens.size(); ++attempt) {
            const ZqIScreen& screen = *_dice.pick(screens);
            const std::vector<Button*> buttons = _game.all<Button>(screen);
            if (buttons.empty() || (screen.name() == "NavScreen" && !_dice.oneIn(4)))
                continue;
            const Button& button = *_dice.pick(buttons);
            // Takes a button only if a touch at its centre would land on that button, not on
            // something above it. The tally counts aims, so a hover is among the "touched" as
            // well.
            if (const Point centre = button.stageBounds().center(); mainStage().hitTest(centre) == &button) {
                ++_tally["touched: " + describe(button)];
                return centre;
            }
        }
        return anywhere;
    }

    // Runs whenever the model signals that it is ready. On a first run, day 0 means a new game and
    // a later day a loaded one. One morning in four brings no pocket money, so being broke is
    // tried too.
    void onMorning() {
        Model& model = _game.model();
        ++_tally[!model.isFirstRun()       ? "days played"
                 : model.currentDay() == 0 ? "games begun"
                                           : "games continued"];
        if (!_dice.oneIn(4))
            model.giveBalance(kPocketMoney);
    }

    GameDriver& _game;
    Dice& _dice;
    std::map<std::string, long>& _tally;
    // Where the resting finger was put down; empty while there is none.
    std::optional<Point> _resting;
};

void checkScreens() {
    // One nav bar with neither counter nor title fails, as 1 is more than 0; with the title still
    // up it passes, as 1 is not more than 1.
    const std::vector<std::string> up = screensThatAreUp();
    const auto count = [&up](const char* name) { return std::ranges::count(up, name); };
    // The counter takes the title's place, which after a stall may be later than the nav bars come.
    const bool lacksCounter = count("NavScreen") > count("CashCounterScreen") + count("FrontPageScreen");
    if (lacksCounter ||
        std::ranges::any_of(kOnlyOnce, [&count](const char* name) { return count(name) > 1; }))
        throw std::runtime_error("These screens do not belong together: " + joinTexts(up, ", "));
}

void checkSaveLoads(const TemporaryFolder& home) {
    // Starts a second runtime on the same folder, so the game that wrote the save must have ended.
    const TestRuntime relaunch({.dataFolder = home.path()});
    loadBuiltInData().startGame();
    requireNoErrors(relaunch);
}

} // namespace

void RandomTaps::round(std::uint64_t seed) {
    Dice dice(seed);
    const TemporaryFolder home;
    // A quarter of the rounds begin with an empty folder. The last morning is listed twice, for it
    // leads soonest to the end of the season.
    const std::array saves{&_saves.secondMonth, &_saves.lastMorning, &_saves.lastMorning, &_saves.completed};
    if (!dice.oneIn(4))
        RealSaves::install(home, *dice.pick(saves));

    // Without services every request fails, which has its own screens.
    std::optional<ServicesServer> services;
    if (dice.oneIn(2))
        services.emplace(
            ServicesOptions{.database = home.path() / "scores", .applicationFolder = buildFolder()});
    {
        // This block ends the child and the game before the save is tried, while the folder and
        // the services, declared outside, outlive them.
        GameDriver game({.runtime = {.seed = seed,
                                     .deployment = services ? services->deployment() : Deployment(),
                                     .dataFolder = home.path()},
                         .screen = dice.pick(kScreens),
                         .inItalian = dice.oneIn(4)});
        Child child(game, dice, *this);
        for (int gesture = 1; gesture <= kGesturesPerRound; ++gesture) {
            child.fidget();
            // Or the manual clock would outrun every reply.
            HttpClient::inst().finishTransfers();
            checkScreens();
            requireNoErrors(game);
            if (dice.oneIn(kDrawRarity))
                composeFrame();
            if (dice.oneIn(kStepOnRarity))
                stepOn(game);
            if (dice.oneIn(kWayOnRarity) || gesture == kGesturesPerRound) {
                // Lifts whatever the child still holds down, so that the search for a way on works
                // by its own taps alone.
                mainStage().cancelTouches();
                findWayOn(game);
                ++tally["ways on found"];
            }
        }
        // Catches what the steps after the last check in the loop have caused.
        requireNoErrors(game);
    }
    checkSaveLoads(home);
}

} // namespace brenlow
