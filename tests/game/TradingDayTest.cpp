/*
 * Plays trading days through the street, the pause and fast-forward buttons and the marketing
 * mixer, and compares the screen with the model's records. The Day fixture is itself a GameDriver
 * that starts at the menus, so its tests call tap, open, advance and finishDay directly. A test
 * plans and starts a day, changes sliders through choose(), closes the mixer with Ok, Cancel or a
 * tab, then reads the balance and record(). The mixer holds the day still while it is up, so the
 * order of opening, pausing and closing matters in almost every check here.
 */
#include "harness/GameDriver.h"
#include "icecream/screens/day/MarketingMixer.h"
#include "icecream/screens/day/SimulationScreen.h"
#include "icecream/simulation/Customer.h"
#include "icecream/street/CustomerView.h"
#include "icecream/street/effects/EmotionIcon.h"
#include "icecream/street/stall/Vendor.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "zq/common/ZqGlobals.h"
#include "zq/display/screenmanager/ZqScreenManager.h"
#include "zq/loading/ZqAssetManager.h"

#include <gmock/gmock.h>

namespace brenlow {
namespace {

using namespace testing;

class Day : public Test, public GameDriver {
protected:
    Day() { reachMenus(); }
    // Runs while the GameDriver base is still whole, since bases are destroyed after this body.
    // Every test on this fixture thereby also fails on a logged error.
    ~Day() override { EXPECT_THAT(errors, IsEmpty()); }

    // Today's record for one place; the index follows the order given to planDay.
    static SimulationData& record(int index) {
        return model().getSimulationData(model().currentDay(), index);
    }
    static MarketingMixer& mixer() { return *all<MarketingMixer>().at(0); }

    /// Drags a slider's thumb to the option with that text.
    void choose(const std::string& slider, const std::string& option) {
        const auto& options = find<MixerController>(slider).options();
        // The position in the list also names the text on screen: the third option is
        // "option_text_2".
        const auto index = std::ranges::find(options, option) - options.begin();
        const Point thumb = centreOf(slider + "/thumb");
        // Moves straight down or up to just inside the option's text, then leaves time for the
        // thumb to settle.
        drag(thumb, {thumb.x, find(concat(slider, "/option_text_", index)).stageBounds().y + 5});
        advance(500);
    }
    // Returns copies of the positions, so a list taken earlier does not change as the customers
    // walk on.
    static std::vector<Point> walkers() {
        std::vector<Point> places;
        for (const CustomerView* view : all<CustomerView>())
            places.push_back(view->position());
        return places;
    }
};

TEST_F(Day, ThreePlacesWithPauseMixerAndFastForwardEndInTheRightAccounts) {
    planDay({G::LOCATION_PARIS, G::LOCATION_MADRID, G::LOCATION_TOKYO});
    const double price = model().globalConePrice();
    const double posters = model().vars().promotionDict.at(G::ADVERTISING_POSTERS).cost;
    startDay();
    // Read once the day has begun, then kept by hand through the test as a second set of books.
    double cash = model().balance();

    tap("pause");
    const std::vector<Point> frozen = walkers();
    advance(3000);
    EXPECT_EQ(walkers(), frozen);
    tap("pause");

    open("tab_1");
    EXPECT_TRUE(model().isPaused());
    choose("price", "- 0.50");
    choose("product", "Quality 5");
    choose("promotion", "Posters");
    EXPECT_EQ(std::stod(text("spend")), posters);
    open("Ok");
    // Takes the posters off the expected cash and compares in one step: Ok charges at once, not at
    // the day's end.
    EXPECT_EQ(model().balance(), cash -= posters);

    open("tab_2");
    choose("price", "+ 1.00");
    choose("product", "Quality 1");
    choose("promotion", "Local TV");
    open("Cancel");
    EXPECT_FALSE(model().isPaused());
    // 320 is the stage's height, so the mixer lies just below the visible part.
    EXPECT_EQ(mixer().y(), 320);
    // Qualities are stored from zero: the option "Quality 5" is 4.
    EXPECT_EQ(record(1).recipeQuality(), 4);
    EXPECT_EQ(record(2).recipeQuality(), record(0).recipeQuality());

    tap("forward");
    // Fast forward goes back to normal speed by itself; the limit keeps the test from waiting
    // forever if it does not.
    ASSERT_TRUE(advanceUntil([] { return model().timeScale() == 1; }, 60'000));
    EXPECT_EQ(std::stoi(text("tab_1/sold")), record(1).conesSold);
    tap("tab_0");
    EXPECT_TRUE(mixer().isHidden());
    finishDay(false);

    // Place 1 carries what Ok confirmed. Place 2 has the old price and no marketing, because its
    // choices were cancelled.
    for (const auto& [index, conePrice, marketing] :
         {std::tuple{0, price, 0.0}, {1, price - 0.5, posters}, {2, price, 0.0}}) {
        EXPECT_GT(record(index).conesSold, 0);
        EXPECT_DOUBLE_EQ(record(index).revenue, record(index).conesSold * conePrice);
        EXPECT_EQ(record(index).marketingCost, marketing);
        EXPECT_EQ(record(index).promotionMultiplier > 1, marketing > 0);
        // Adds just the revenue, as the marketing was already taken off when Ok was pressed.
        cash += record(index).revenue;
    }
    EXPECT_DOUBLE_EQ(model().balance(), cash);

    // Only the menu tune is left.
    advance(3000);
    // Checks that no clock still holds an animation or timer of the finished day.
    EXPECT_EQ(GameClocks::animationClock().size() + runtime().realTime().size() + runtime().timers().size(),
              0);
    EXPECT_THAT(Mixer::inst().playing(), SizeIs(1));
}

TEST_F(Day, TheMixerGivesBackThePlayersPauseAndThePauseButtonWaitsForIt) {
    planDay({G::LOCATION_PARIS});
    startDay();
    const auto& pause = find<Button>("pause");
    const auto& forward = find<Button>("forward");
    // Checks the model, both buttons and the street together. It lets 3000 pass to do so, and when
    // the day is running at least one customer has to have moved or the lists would be equal.
    const auto expectShown = [&](bool isPaused) {
        EXPECT_EQ(model().isPaused(), isPaused);
        EXPECT_EQ(pause.isSelected(), isPaused);
        EXPECT_EQ(forward.isEnabled(), !isPaused);
        const std::vector<Point> before = walkers();
        advance(3000);
        EXPECT_EQ(walkers() == before, isPaused);
    };

    // Paused by the player, the day stays paused when the mixer closes.
    tap("pause");
    open("tab_0");
    expectShown(true);
    tap("pause", 2);
    expectShown(true);
    open("Cancel");
    expectShown(true);

    // Running, the day shows paused while the mixer is up, ignores the pause button, and runs on after.
    tap("pause");
    expectShown(false);
    open("tab_0");
    expectShown(true);
    tap("pause");
    expectShown(true);
    tap("pause");
    open("Cancel");
    expectShown(false);
}

TEST_F(Day, UnderTheOpenMixerThePauseButtonNeitherTakesATouchNorActsOnAPress) {
    planDay({G::LOCATION_PARIS});
    startDay();
    open("tab_0");
    auto& pause = find<Button>("pause");
    // Climbs from whatever the touch would hit through its parents, since a hit on a picture
    // inside the button would count as the button.
    for (const DisplayObject* hit = mainStage().hitTest(centreOf("pause")); hit; hit = hit->parent())
        EXPECT_NE(hit, &pause);

    // A press that reaches it all the same, from a finger that came down before the mixer rose.
    pause.dispatchEventWith(Event::TRIGGERED);
    // The mixer's hold alone would make this true; it is the check after Cancel that shows the
    // press left no pause behind.
    EXPECT_TRUE(model().isPaused());
    open("Cancel");
    EXPECT_FALSE(model().isPaused());
}

TEST_F(Day, ADayTakenDownUnderItsOpenMixerHoldsNothingStillAfterIt) {
    planDay({G::LOCATION_PARIS});
    startDay();
    open("tab_0");
    ASSERT_TRUE(model().isPauseHeld());
    // Removes the screen directly, without closing the mixer first, so the hold has to be released
    // by the removal.
    ZqScreenManager::inst().removeScreen(*all<SimulationScreen>().at(0));
    EXPECT_FALSE(model().isPauseHeld());
    EXPECT_FALSE(model().isPaused());
}

TEST_F(Day, ThePriceStopsAtZeroAndCancelRestoresOneThatNoOptionNames) {
    model().setConePriceAll(0.8);
    startDay();
    open("tab_0");
    // 0.80 less 1.00 would be -0.20; the price stops at 0.
    choose("price", "- 1.00");
    open("Ok");
    EXPECT_EQ(record(0).conePrice, 0);

    // Written straight into the record because no slider option leads to it. Cancel has to bring
    // back this very number, not the nearest option.
    record(0).conePrice = 0.43;
    open("tab_0");
    choose("price", "+ 0.20");
    open("Cancel");
    EXPECT_EQ(record(0).conePrice, 0.43);
}

TEST_F(Day, OkChargesOnlyWhatItShowsAndCanPay) {
    startDay();
    // Leaves exactly 1 in the till, too little for the promotion chosen next.
    model().spendBalance(model().balance() - 1);
    open("tab_0");
    choose("promotion", "National TV");
    EXPECT_FALSE(find<Button>("Ok").isEnabled());

    // Closed by its tab, and dead while it slides down.
    tap("tab_0");
    // Taken at once after the tap, while the mixer is still on its way down, so the drag hits a
    // moving thumb.
    const Point thumb = centreOf("price/thumb");
    drag(thumb, thumb - Point{0, 60});
    open("tab_0");
    EXPECT_EQ(mixer().y(), 320 - MarketingMixer::kMixerIn);
    // Closing by the tab dropped the promotion, so Ok works again and costs nothing. Had the drag
    // moved the price, this Ok would have applied it and the last check would fail.
    open("Ok");
    EXPECT_EQ(model().balance(), 1);
    EXPECT_EQ(record(0).promotionMultiplier, 1);
    EXPECT_EQ(record(0).conePrice, model().globalConePrice());
}

TEST(Mixer, OpenItLeavesTheClockAndTheWeatherInSightOnEveryStage) {
    for (const ScreenSize screen : {ScreenSize{480, 320}, ScreenSize{1024, 768}, ScreenSize{1136, 640}}) {
        GameDriver game({.screen = screen});
        game.reachMenus();
        // Three places give three tabs, the fullest row that has to stay clear of the dials.
        game.planDay({G::LOCATION_PARIS, G::LOCATION_MILANO_NAVIGILI, G::LOCATION_RIO});
        game.startDay();
        game.tap("tab_0");
        game.settle();

        const auto inGame = G::assetManager->requireTextureAtlas(G::ATLAS_UI_INGAME);
        std::vector<Rect> dials;
        for (const Image* image : GameDriver::all<Image>())
            if (image->texture() == inGame->getTexture("timer_icon_bg") ||
                image->texture() == inGame->getTexture("weather_icons_large_sunny"))
                dials.push_back(image->stageBounds());
        const auto size = concat(screen.width, "x", screen.height);
        // One clock and one weather picture; a missing one would make the overlap checks below
        // pass without testing it.
        ASSERT_EQ(dials.size(), 2U) << size;
        const MarketingMixer& mixer = *GameDriver::all<MarketingMixer>().at(0);
        EXPECT_GE(mixer.stageBounds().x, 0) << size;
        EXPECT_LE(mixer.stageBounds().right(), ZqGlobals::stageWidth) << size;
        for (const char* tab : {"tab_0", "tab_1", "tab_2"})
            for (const Rect& dial : dials)
                EXPECT_FALSE(game.find(tab).stageBounds().intersects(dial)) << tab << " at " << size;
    }
}

TEST_F(Day, TheStreetIsStackedByDepthAndOnlyTheLastPlaceStaysLoaded) {
    // London comes twice to show that a repeated place still finds its pictures; Rio then has to
    // push them out.
    for (const char* place : {G::LOCATION_LONDON, G::LOCATION_LONDON, G::LOCATION_RIO}) {
        planDay({place});
        startDay();
        advance(15'000);
        const Sprite& street = find<Sprite>("layer_mid");
        const Vendor& stall = *all<Vendor>().at(0);
        ASSERT_THAT(all<CustomerView>(), Not(IsEmpty()));
        // Later children are drawn over earlier ones, so a customer lower on the screen than the
        // stall needs the higher index.
        for (const CustomerView* view : all<CustomerView>())
            EXPECT_EQ(street.childIndex(*view) > street.childIndex(stall), view->y() > stall.y());
        finishDay();
        closeAccounts();
    }
    EXPECT_THROW(G::assetManager->getTextureAtlas(G::LOCATION_LONDON), std::runtime_error);
}

TEST_F(Day, ANewBubbleStartsFromTheRestingPlaceAndStaysItsFullTime) {
    EmotionIcon& bubble = *mainStage().add<EmotionIcon>();
    bubble.setY(-100);
    // Bubbles start at 0, 100 and 2100, and the checks come at 5000. The last one is gone within
    // 3400, so had the second's timer been left running it would have ended by 3500 and hidden the
    // third too early.
    for (const double pause : {100.0, 2000.0, 2900.0}) {
        bubble.show(EmotionIcon::SAD);
        advance(pause);
    }
    EXPECT_EQ(bubble.y(), -100);
    EXPECT_EQ(bubble.alpha(), 1);
    advance(500);
    EXPECT_EQ(bubble.alpha(), 0);
    EXPECT_THROW(bubble.show("bored"), std::invalid_argument);
}

} // namespace
} // namespace brenlow
