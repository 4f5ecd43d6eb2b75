#include "harness/GameDriver.h"
#include "icecream/screens/frame/PopupScreen.h"
#include "platform/core/Text.h"

#include <gmock/gmock.h>

#include <fstream>

namespace brenlow {
namespace {

using namespace testing;

/// The app ended as its window or the system ends it, then launched again on the same device.
class Quitting : public Test {
protected:
    struct Plan {
        int day = 0;
        double price = 0;
        int milk = 0;
        double cash = 0;
        int news = -1;
        /// Each place's, by name.
        std::string weather;
    };

    /// Each launch draws other chances, as a real one does.
    std::unique_ptr<GameDriver> launch() {
        auto game = std::make_unique<GameDriver>(
            GameOptions{.runtime = {.seed = ++_launches, .dataFolder = _device.path()}});
        game->reachMenus();
        return game;
    }
    static Plan plan() {
        const Model& model = GameDriver::model();
        std::string weather;
        for (const PlaceData* place : model.vars().places())
            weather += concat(place->name, ':', place->weather ? place->weather->name : "none", ' ');
        return {model.currentDay(), model.globalConePrice(), model.stockMilk(),
                model.balance(),    model.newsEventID,       weather};
    }
    /// Raises what the host raises as it ends, then lets the app go as the host does.
    Plan closeAndRelaunch(std::unique_ptr<GameDriver> game) {
        Closing closing;
        runtime().signalClose.dispatch(closing);
        EXPECT_FALSE(closing.isLost);
        EXPECT_THAT(game->errors, IsEmpty());
        game.reset();
        const auto again = launch();
        return plan();
    }
    static void changePlan() {
        Model& model = GameDriver::model();
        model.setConePriceAll(model.globalConePrice() + 0.5);
        model.buyStock(G::MILK, 10);
    }

    /// Whatever is saved from now on fails: even root cannot write into a folder that is now a file.
    void breakTheDataFolder() const {
        std::filesystem::remove_all(_device.path());
        std::ofstream(_device.path()) << "not a folder";
    }

    static std::optional<int> popupShown() {
        const auto popups = GameDriver::all<PopupScreen>();
        return popups.size() == 1 ? std::optional(popups.front()->id()) : std::nullopt;
    }

private:
    TemporaryFolder _device;
    std::uint64_t _launches = 0;
};

MATCHER_P(IsPlan, expected, "") {
    return arg.day == expected.day && arg.price == expected.price && arg.milk == expected.milk &&
           arg.cash == expected.cash && arg.news == expected.news && arg.weather == expected.weather;
}

TEST_F(Quitting, BetweenDaysKeepsWhatTheMorningChanged) {
    auto game = launch();
    changePlan();
    const Plan planned = plan();
    EXPECT_THAT(closeAndRelaunch(std::move(game)), IsPlan(planned));
}

TEST_F(Quitting, OverTheDaysAccountsKeepsTheClosedDay) {
    auto game = launch();
    game->startDay();
    game->finishDay();
    const double cash = GameDriver::model().balance();
    const Plan after = closeAndRelaunch(std::move(game));
    EXPECT_EQ(after.day, 1);
    EXPECT_EQ(after.cash, cash);
}

TEST_F(Quitting, DuringTheDayKeepsTheMorningsSaveTheFirstMorningsToo) {
    for (const int daysBefore : {0, 1}) {
        SCOPED_TRACE(concat(daysBefore, " days played before"));
        auto game = launch();
        for (int day = 0; day < daysBefore; ++day)
            game->playDay();
        const Plan morning = plan();
        changePlan();
        game->startDay();
        EXPECT_THAT(closeAndRelaunch(std::move(game)), IsPlan(morning));
    }
}

TEST_F(Quitting, AWindowWhoseSaveFailsStaysOpenToAskUntilThePlayerGoes) {
    auto game = launch();
    game->startDay();
    game->finishDay();
    breakTheDataFolder();
    int quits = 0;
    runtime().signalQuit.add(*game, [&quits] { ++quits; });
    const auto close = [&game] {
        Closing closing{.canWait = true};
        runtime().signalClose.dispatch(closing);
        game->settle();
        EXPECT_FALSE(closing.isLost);
        return closing.isHeld;
    };

    // The closed day moves on to the next morning, which cannot be saved: the question alone is shown.
    EXPECT_TRUE(close());
    EXPECT_EQ(popupShown(), PopupScreen::kQuitUnsaved);
    EXPECT_EQ(GameDriver::model().currentDay(), 1);
    game->tap("PopupScreen/CLOSE");
    game->settle();
    EXPECT_EQ(popupShown(), std::nullopt);
    EXPECT_EQ(quits, 0);

    // Asked again on the next close; a second close while asked goes, and so does a confirmation.
    EXPECT_TRUE(close());
    EXPECT_FALSE(close());
    game->tap("PopupScreen/CONFIRM");
    game->settle();
    EXPECT_EQ(quits, 1);
}

TEST_F(Quitting, BySignalWhoseSaveFailsSaysWhichFileWasNotSaved) {
    auto game = launch();
    game->startDay();
    game->finishDay();
    breakTheDataFolder();
    Closing closing;
    runtime().signalClose.dispatch(closing);
    EXPECT_TRUE(closing.isLost);
    EXPECT_FALSE(closing.isHeld);
    // The app's end tries the store once more, without saying again what was said.
    EXPECT_FALSE(runtime().store(Model::storeName()).commit());
    EXPECT_THAT(game->errors,
                ElementsAre(HasSubstr("Not a directory"),
                            AllOf(HasSubstr("without saving"), HasSubstr(Model::saveFile().string()))));
}

} // namespace
} // namespace brenlow
