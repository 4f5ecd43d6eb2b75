/*
 * Plays the rules of the game through the Model that the fixture has set up, with no screens
 * involved. A test changes cash, stock, places or the product, may close days with nextDay(), and
 * then compares the model or the day's record with sums worked out from the fixture's settings.
 * The save tests take the JSON that the model wrote, alter a copy, put it back into the store and
 * call startGame(), which reads it again. After such a load, day 1 means that the save was taken
 * and day 0 that a new game began.
 */
#include "icecream/model/RulesFixture.h"
#include "icecream/model/data/SavedValue.h"
#include "platform/audio/Mixer.h"

#include <nlohmann/json.hpp>
#include <regex>

namespace brenlow {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using ModelTest = RulesTest;

TEST_F(ModelTest, RefusesADayForTheFirstReasonThatAppliesAndChargesNothing) {
    std::vector<int> popups;
    model.signal_onRefusal.add(*this, [&](int id) { popups.push_back(id); });
    model.endRentLocation(0);
    model.makePayments();

    // Two places at recipe 3 need 6 milk and 6 eggs, but the game starts with 5 of each. That is
    // refusal 0, and it comes before any question of cash; one more of each cures it below.
    model.rentLocation("paris", 2);
    model.rentLocation("corvessi", 0);
    model.hireStaff(cashier(), true);
    model.buyPromotionAll("posters");
    model.makePayments();

    model.buyStock(G::MILK, 1);
    model.buyStock(G::EGGS, 1);
    model.spendBalance(model.balance());
    // The bill builds up as posters 2 × 30 = 60, rents 20 + 10 = 90 and a cashier at each place =
    // 100. Cash of 59, 89 and 99 therefore falls one short at each stage and gives refusals 2, 3
    // and 4. The sums add up only if a refused attempt takes nothing.
    for (const double more : {59, 30, 10}) {
        model.giveBalance(more);
        model.makePayments();
    }
    EXPECT_THAT(popups, ElementsAre(5, 0, 2, 3, 4));

    model.giveBalance(1);
    EXPECT_TRUE(model.makePayments());
    EXPECT_EQ(model.balance(), 0);
}

TEST_F(ModelTest, ADayThatNoPlanCanOpenSaysSoWhateverBarsItFirst) {
    std::vector<int> popups;
    model.signal_onRefusal.add(*this, [&](int id) { popups.push_back(id); });
    // Empties the cash first, so that an attempt does not inherit what the one before left over.
    const auto leaveCash = [this](double cash) {
        model.spendBalance(model.balance());
        model.giveBalance(cash);
        model.makePayments();
    };
    // Paris is too dear, while the campus is within reach and then no longer; so is it with nothing rented.
    model.endRentLocation(0);
    model.rentLocation("paris", 0);
    // With 10 in hand the rent of 20 is refused as such, because the campus at 10 could still
    // open. One cent less and no place is within reach, which replaces both the rent refusal and,
    // after the place is given up, the refusal for having none.
    leaveCash(10);
    leaveCash(9.99);
    model.endRentLocation(0);
    leaveCash(9.99);

    // The milk spoils overnight: the campus and the five milk that the panel sells at least cost 15.
    model.rentLocation("corvessi", 0);
    nextDay();
    // At exactly 15 the player could still buy the milk and pay the rent, so the refusal is the
    // ordinary one for stock.
    leaveCash(15);
    leaveCash(14.99);
    EXPECT_THAT(popups,
                ElementsAre(3, Model::kNowhereToOpen, Model::kNowhereToOpen, 0, Model::kNowhereToOpen));
}

TEST_F(ModelTest, KeepsPlacesInSlotOrderAndCarriesThePrimaryIntoTheNextDay) {
    model.endRentLocation(0);
    EXPECT_EQ(model.primarySimulationIndex(), -1);
    EXPECT_TRUE(model.rentLocation("paris", 2));
    // A place can be rented once and a slot holds one place, so both of these calls fail and leave
    // the plan as it was.
    EXPECT_FALSE(model.rentLocation("paris", 1));
    EXPECT_FALSE(model.rentLocation("corvessi", 2));
    EXPECT_TRUE(model.rentLocation("corvessi", 0));
    model.setConePrice(1, 5);
    nextDay();
    // Indexes count the rented places in slot order, while slots may have gaps: corvessi in slot 0
    // has index 0 and paris in slot 2 has index 1. Paris was rented first and stays the primary,
    // though its index moved when corvessi came in before it.
    EXPECT_EQ(model.primarySimulationIndex(), 1);
    EXPECT_EQ(model.getRentedLocation(1, 2)->name, "paris");
    // The price of 5 was set for one place on one day; the new day starts from the global price of
    // 4.
    EXPECT_EQ(record(1).conePrice, 4);
}

TEST_F(ModelTest, MilkSpoilsOvernightAndEggsInThreeDaysUnlessThereIsAFridge) {
    nextDay();
    // The argument is the day that was closed, not the current one. Five milk at 1 are lost on day
    // 0, and five eggs at 2.5 on day 2.
    EXPECT_EQ(model.calculateStockWastedAll(0), 5);
    nextDay();
    EXPECT_EQ(model.stockEggs(), 5);
    nextDay();
    EXPECT_EQ(model.calculateStockWastedAll(2), 12.5);

    // The fridge costs 90 of the 100 in hand. The 10 left do not buy five milk and five eggs for 5
    // + 12.5 = 17.5; another 7.5 covers these exactly but leaves no rent.
    EXPECT_FALSE(model.buyUpgrade(G::UPGRADE_SUPER_FRIDGE)) << "nothing would be left for milk and eggs";
    model.giveBalance(7.5);
    EXPECT_FALSE(model.buyUpgrade(G::UPGRADE_SUPER_FRIDGE)) << "nothing would be left for the rent";
    model.giveBalance(model.cashToKeep());
    ASSERT_TRUE(model.buyUpgrade(G::UPGRADE_SUPER_FRIDGE));
    model.buyStock(G::MILK, 40);
    // Forty milk reach the lowest unit price: 40 × 0.5 = 20.
    EXPECT_EQ(model.stockValueMilk(), 20);
    // With the fridge, milk outlasts three nights and is gone after the fourth.
    for (const int left : {40, 40, 40, 0}) {
        nextDay();
        EXPECT_EQ(model.stockMilk(), left);
    }
}

TEST_F(ModelTest, StaffLeaveNoTraceInTheTimes) {
    model.buyUpgrade(G::UPGRADE_SUPER_FRIDGE);
    model.hireStaff(cashier(), true);
    // From a base of 10, the fridge takes off a tenth and the cashier a fifth, which gives 7. The
    // next morning the cashier is gone and the fridge stays, hence 9.
    EXPECT_EQ(model.calculateServeTime(), 7);
    nextDay();
    EXPECT_EQ(model.calculateServeTime(), 9);
}

TEST_F(ModelTest, QualityMovesTheRecipeEvenlyAndPopularityLimitsThePrice) {
    model.setRecipeQuality(0, 4);
    EXPECT_EQ(record().recipeFlavour, 4);
    model.setRecipeQuality(0, 1);
    // Seven units cannot be split evenly over three ingredients; the parts differ by one at most.
    EXPECT_THAT((std::array{record().recipeMilk, record().recipeEggs, record().recipeFlavour}),
                ElementsAre(3, 2, 2));

    model.rentLocation("paris", 1);
    model.setConePriceAll(6);
    // The limit itself is still allowed. It depends on the place: 6 for paris, below the max_price
    // of 8.
    EXPECT_FALSE(model.checkOvercharging(1));
    model.setConePriceAll(6.01);
    EXPECT_TRUE(model.checkOvercharging(1));
}

TEST_F(ModelTest, MonthsAndLevelsFollowTheClosedDays) {
    // Before any day is closed there is no best day, and -1 says so.
    EXPECT_EQ(model.calculateBestDayByProfit(), -1);
    for (int day = 0; day < 35; ++day) {
        // Days 7 and 31 earn the same, so the expected best day also settles a tie in favour of
        // the earlier one.
        record().revenue = day == 7 || day == 31 ? 460 : 0;
        nextDay();
    }
    EXPECT_EQ(model.level(), 3);
    EXPECT_EQ(model.calculateBestDayByProfit(), 7);
    // A month has 30 days, so month 1 holds the closed days 30 to 34: 460 less five rents of 10 is
    // 410. Month 0 sets thirty rents against the same 460.
    EXPECT_EQ(model.calculateEBITMonth(1), 410);
    EXPECT_EQ(model.calculateBestMonthByProfit(), 1);
    // Rent lowers the profit but not this cash, because makePayments() is never called here: 100 +
    // 460 = 560. Month 2 has not begun and counts as 0.
    EXPECT_EQ(model.calculateAvailableCash(0), 560);
    EXPECT_EQ(model.calculateTotalEquity(2), 0);
}

TEST_F(ModelTest, ADamagedSaveIsKeptAsideAndCountsAsNone) {
    nextDay();
    LocalStore& store = runtime().store(Model::storeName());
    // nextDay() has already saved the game. Each damage goes into a fresh copy of this save, so
    // one case cannot hide another.
    const Json sound = *store.get("save");
    // Wrong in shape, and wrong in value: what no settings could have let the rules reach.
    const std::pair<const char*, Json> damages[] = {{"/balance", "lots"},
                                                    {"/currentDay", 2},
                                                    {"/stockMilk", {1, 2}},
                                                    {"/stockCones", -1},
                                                    {"/simulationData/0/0/slot", 3},
                                                    {"/simulationData/0/0/locationName", "atlantis"},
                                                    {"/upgradeData/0", 2},
                                                    {"", 7},
                                                    {"/globalConePrice", -1},
                                                    {"/globalConePrice", -1e15},
                                                    {"/balance", -0.01},
                                                    {"/balance", -0.006},
                                                    {"/shareCapital", -100},
                                                    {"/stockValueEggs", -1},
                                                    {"/stockUnitCostCones", -0.5},
                                                    {"/isComplete", true},
                                                    {"/balanceData/0/cash", -1},
                                                    {"/simulationData/0/0/day", 1},
                                                    {"/simulationData/0/0/revenue", -3},
                                                    {"/newsEventID", "good"}};
    for (const auto& [where, value] : damages) {
        Json save = sound;
        // The entries are JSON pointers. The empty one addresses the whole document, so that case
        // replaces the save with the number 7.
        save[Json::json_pointer(where)] = value;
        store.set("save", save);
        store.commit();
        errors.clear();
        model.startGame();
        EXPECT_EQ(model.currentDay(), 0) << where;
        EXPECT_THAT(errors, ElementsAre(HasSubstr("kept as"))) << where;
    }
}

TEST_F(ModelTest, CashThatCoversAnOrderToTheCentOpensTheDayAndSavesAGameThatReadsBack) {
    // Prices of tenths and hundredths, whose sums in floating point miss by a hair.
    const std::string settings =
        std::regex_replace(kSettings, std::regex("stock\n(.*\n){4}"),
                           "stock\nmilk,0.7,0.65,0.63,0.62,0,0,5,0,\neggs,0.46,0.42,0.41,0.4,0,0,5,1,\n"
                           "flavour,0.55,0.5,0.48,0.47,0,0,10,2,\ncones,0.16,0.15,0.15,0.15,0,0,10,3,\n");
    model.setVars(settings);
    model.startGame();
    const auto buyToTheLastCent = [&](int milk, int eggs, int flavour, int cones) {
        const std::pair<const char*, int> order[] = {
            {G::MILK, milk}, {G::EGGS, eggs}, {G::FLAVOUR, flavour}, {G::CONE, cones}};
        double total = 0;
        for (const auto& [item, quantity] : order)
            total += model.calculateBulkDiscount(item, quantity);
        // The amount to keep is added on top, since canSpend() must accept the order without
        // touching what the day's payments need.
        setCash(total + model.cashToKeep());
        EXPECT_TRUE(model.canSpend(total));
        for (const auto& [item, quantity] : order)
            model.buyStock(item, quantity);
    };
    const int quantities[] = {5, 15, 25, 40};
    int orders = 0;
    for (const int milk : quantities)
        for (const int eggs : quantities)
            for (const int flavour : quantities)
                for (const int cones : quantities) {
                    buyToTheLastCent(milk, eggs, flavour, cones);
                    ASSERT_TRUE(model.makePayments())
                        << milk << " " << eggs << " " << flavour << " " << cones;
                    ++orders;
                }

    // With nothing rented there is nothing to keep back, so the order takes the cash to zero, give
    // or take a floating-point error. The save must accept such a balance even when it is a hair
    // below zero.
    model.endRentLocation(0);
    for (const int milk : quantities)
        for (const int eggs : quantities) {
            buyToTheLastCent(milk, eggs, 25, 15);
            model.saveGame();
            model.startGame();
            ASSERT_THAT(errors, testing::IsEmpty()) << milk << " " << eggs;
            EXPECT_NEAR(model.balance(), 0, 1e-9);
            // Repeated for the next order, which again must start without a place and its rent.
            model.endRentLocation(0);
        }
    EXPECT_EQ(orders, 256);
}

TEST_F(ModelTest, CashInASaveIsReadToTheCentSoThatAHairBelowZeroIsNothing) {
    // A campus that costs nothing, so that no cash at all is enough to open.
    model.setVars(std::regex_replace(kSettings, std::regex("corvessi,10,"), "corvessi,0,"));
    model.startGame();
    model.saveGame();
    LocalStore& store = runtime().store(Model::storeName());
    const Json written = *store.get("save");
    // Amounts are rounded to the nearest cent, with halves going up: 12.345 becomes 12.35. A loss
    // of 0.004 rounds to nothing, while the damaged saves above include -0.006, which rounds to a
    // whole cent below zero.
    const std::pair<double, double> cases[] = {{-0.004, 0}, {-3.6e-15, 0}, {0.994999, 0.99}, {12.345, 12.35}};
    for (const auto& [saved, read] : cases) {
        Json save = written;
        save["balance"] = saved;
        store.set("save", save);
        model.startGame();
        EXPECT_THAT(errors, testing::IsEmpty());
        EXPECT_EQ(model.balance(), read) << saved;
        // Rounding -0.004 can yield a negative zero, which equals 0 in the comparison above, so
        // the sign is checked separately.
        EXPECT_FALSE(std::signbit(model.balance())) << saved;
        EXPECT_TRUE(model.makePayments()) << saved;
    }
}

TEST_F(ModelTest, ASaveBeyondTodaysLimitsIsBroughtWithinThemAndPlays) {
    nextDay();
    LocalStore& store = runtime().store(Model::storeName());
    const Json written = *store.get("save");
    struct Case {
        const char* where;
        Json value;
        double conePrice;
        int conesPerTub;
        std::array<int, 3> recipe;
    };
    // Prices under both price limits that the data has had, and what other settings or a long game could
    // write.
    const Case cases[] = {
        {"/globalConePrice", 8, 8, 5, {3, 3, 3}},   {"/globalConePrice", 9.5, 8, 5, {3, 3, 3}},
        {"/globalConePrice", 10, 8, 5, {3, 3, 3}},  {"/globalConesPerTub", 12, 4, 10, {3, 3, 3}},
        {"/globalConesPerTub", 0, 4, 1, {3, 3, 3}}, {"/globalRecipeFlavour", 8, 4, 5, {3, 3, 4}},
        {"/globalRecipeMilk", 9, 4, 5, {4, 3, 3}},  {"/balance", 1e15 + 45, 4, 5, {3, 3, 3}},
    };
    for (const Case& test : cases) {
        Json save = written;
        save[Json::json_pointer(test.where)] = test.value;
        store.set("save", save);
        model.startGame();
        ASSERT_EQ(model.currentDay(), 1) << test.where << " " << test.value;
        EXPECT_THAT(errors, testing::IsEmpty());
        EXPECT_EQ(record().conePrice, test.conePrice);
        EXPECT_EQ(record().conesPerTub, test.conesPerTub);
        EXPECT_THAT((std::array{record().recipeMilk, record().recipeEggs, record().recipeFlavour}),
                    ElementsAreArray(test.recipe));
        EXPECT_LE(model.balance(), SavedValue::kLargestAmount);
        // The milk spoiled in the night before the save, so without this purchase the day would
        // not open.
        model.buyStock(G::MILK, 10);
        EXPECT_TRUE(model.makePayments());
        nextDay();
        EXPECT_EQ(model.currentDay(), 2);
    }
}

TEST_F(ModelTest, AGameGrownPastTheSavesLargestAmountInADaySavesWhatItReadsBack) {
    // The day's revenue takes the cash 45 past the limit: -1 + 46. It has to be cut when saved or
    // read, or the game could be lost as damaged.
    setCash(SavedValue::kLargestAmount - 1);
    record().revenue = 46;
    nextDay();
    model.startGame();
    EXPECT_EQ(model.currentDay(), 1);
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_EQ(model.balance(), SavedValue::kLargestAmount);
}

TEST_F(ModelTest, TheProductKeepsToWhatThePanelCanSet) {
    // Flavour 5 would make a total of 3 + 3 + 5 = 11, while 4 makes 10. Refused changes leave the
    // product alone, which the last three checks confirm.
    EXPECT_FALSE(model.setRecipeMixAll(G::FLAVOUR, 5));
    EXPECT_TRUE(model.setRecipeMixAll(G::FLAVOUR, 4));
    EXPECT_FALSE(model.setRecipeMixAll(G::MILK, 1));
    EXPECT_FALSE(model.setConesPerTubAll(11));
    EXPECT_FALSE(model.setConesPerTubAll(0));
    EXPECT_FALSE(model.setConePriceAll(8.01));
    EXPECT_TRUE(model.setConePriceAll(8));
    EXPECT_EQ(model.globalProduct().recipeTotal(), 10);
    EXPECT_EQ(record().recipeFlavour, 4);
    EXPECT_EQ(record().conePrice, 8);
}

TEST_F(ModelTest, AStartingRecipeRicherThanThePanelsIsKeptAndSavedAndNeverGrows) {
    model.setVars(
        std::regex_replace(kSettings, std::regex("starting_recipe_flavour,3"), "starting_recipe_flavour,6"));
    // A new season on these settings, not the one that the fixture began and saved.
    model.clearGame();
    model.startGame();
    // The starting recipe of 3 + 3 + 6 = 12 raises the limit to its own total. Milk 4 would make
    // 13 and is refused, but milk may go down to 2 and back up to 3.
    EXPECT_EQ(model.richestRecipe(), 12);
    EXPECT_FALSE(model.setRecipeMixAll(G::MILK, 4));
    EXPECT_TRUE(model.setRecipeMixAll(G::MILK, 2));
    EXPECT_TRUE(model.setRecipeMixAll(G::MILK, 3));
    model.saveGame();
    model.startGame();
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_EQ(record().recipeTotal(), 12);
    EXPECT_TRUE(model.makePayments());
    nextDay();
    model.startGame();
    EXPECT_EQ(model.currentDay(), 1);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(ModelTest, AMixerPaysForWhatItChoseOnlyWhenTheCashCovers) {
    setCash(30);
    ASSERT_TRUE(model.makePayments());
    // A promotion bought with this flag stays pending until payAndRedeemPromotions(), which either
    // pays for all that is pending or changes nothing.
    model.buyPromotion(0, "posters", true);
    EXPECT_EQ(model.pendingPromotionsCost(0), 30);
    EXPECT_FALSE(model.payAndRedeemPromotions(0)) << "the rent is paid, so 20 is all there is";
    EXPECT_EQ(model.balance(), 20);
    EXPECT_EQ(record().promotionMultiplier, 1);

    model.giveBalance(10);
    ASSERT_TRUE(model.payAndRedeemPromotions(0));
    EXPECT_EQ(model.balance(), 0);
    EXPECT_EQ(record().marketingCost, 30);
    // The multiplier is 1 plus the 0.5 of the posters, and it rises only once they are paid for.
    EXPECT_EQ(record().promotionMultiplier, 1.5);
    EXPECT_EQ(model.pendingPromotionsCost(0), 0);
    EXPECT_TRUE(model.payAndRedeemPromotions(0)) << "nothing more is due";
    EXPECT_EQ(record().marketingCost, 30);
}

TEST_F(ModelTest, TheMorningsNewsComesBackWithItsSaveAndIsDrawnForASaveWithout) {
    nextDay();
    LocalStore& store = runtime().store(Model::storeName());
    // With two stories, a load that drew at random could match one value by luck, but hardly all
    // six in a row.
    for (const int story : {1, 0, 0, 1, 1, 0}) {
        model.newsEventID = story;
        model.saveGame();
        model.startGame();
        EXPECT_EQ(model.newsEventID, story);
    }
    // Without a story, or with one that these settings do not tell, the morning draws its news again.
    const Json written = *store.get("save");
    for (const Json& story : {Json(), Json(2)}) {
        Json save = written;
        if (story.is_null())
            save.erase("newsEventID");
        else
            save["newsEventID"] = story;
        store.set("save", save);
        // Makes sure that the story checked below was set by startGame() and is not left over from
        // before.
        model.newsEventID = -1;
        model.startGame();
        EXPECT_EQ(model.currentDay(), 1) << story;
        EXPECT_THAT(model.newsEventID, AnyOf(0, 1)) << story;
    }
}

TEST_F(ModelTest, APriceBelowZeroStopsAtZero) {
    // A price that is too low is clamped, unlike one above the maximum, which is refused and
    // leaves the old price in place.
    model.setConePriceAll(-1);
    EXPECT_EQ(model.globalConePrice(), 0);
    EXPECT_EQ(record().conePrice, 0);
    model.setConePrice(0, -1e15);
    EXPECT_EQ(record().conePrice, 0);
}

TEST_F(ModelTest, ASaveWithoutConesSoldTakesTheConesUsed) {
    record().conesUsed = 6;
    nextDay();
    LocalStore& store = runtime().store(Model::storeName());
    Json save = *store.get("save");
    // The first index is the day and the second the place. The six cones used on day 0 stand in
    // for the count that is gone.
    save["simulationData"][0][0].erase("conesSold");
    store.set("save", save);
    model.startGame();
    EXPECT_EQ(model.calculateConesSoldAll(0), 6);
}

TEST_F(ModelTest, RemembersThatTheSoundIsOffUntilTheGameIsDeleted) {
    Mixer::inst().setVolume(0);
    model.saveSettings();
    // The volume is changed after saving, so that the 0 found below must come from the store.
    Mixer::inst().setVolume(1);
    EXPECT_TRUE(model.loadSettings());
    EXPECT_EQ(Mixer::inst().volume(), 0);
    model.clearGame();
    EXPECT_FALSE(model.loadSettings());
}

TEST_F(ModelTest, ANewGameForgetsAHoldThatItsDayNeverReleased) {
    model.holdPause(true);
    model.resetGame();
    EXPECT_FALSE(model.isPauseHeld());
}

} // namespace
} // namespace brenlow
