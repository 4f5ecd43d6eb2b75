/*
 * Plays the planning panels by taps and checks the model, the shown texts and the refusals. Tests
 * open a panel, change an amount or a choice, and then buy or start the day; setCash() puts the
 * balance right at the edge between refusal and success. Stock and upgrades are paid for at once,
 * while rent, promotions and wages are checked when the day is started. The cash kept back for
 * rent links the two, so several tests change the rentals or empty the stock first to move that
 * limit.
 */
#include "icecream/screens/MenusTest.h"
#include "icecream/screens/frame/PopupScreen.h"
#include "icecream/screens/planning/PlaceSlot.h"
#include "icecream/street/effects/CoinParticle.h"
#include "platform/audio/Mixer.h"

namespace brenlow {

namespace {

class Planning : public MenusTest {
protected:
    void setCash(double cash) {
        // Emptying the balance first makes the result exactly the sum asked for, whatever the game
        // held before.
        model().spendBalance(model().balance());
        model().giveBalance(cash);
    }

    /// Reads the refusal that is up, and closes it.
    void expectRefusal(int id, std::string_view message = {}) {
        const auto popups = all<PopupScreen>();
        // The assertion leaves this helper before front() could be called on an empty list.
        ASSERT_EQ(popups.size(), 1U);
        EXPECT_EQ(popups.front()->id(), id);
        if (!message.empty()) {
            EXPECT_EQ(text("message"), message);
        }
        EXPECT_FALSE(find<Button>("CONFIRM").isVisible());
        tap("CLOSE");
        settle();
        EXPECT_TRUE(all<PopupScreen>().empty());
    }

    void expectStartRefused(int id) {
        const double cash = model().balance();
        tap(G::LBL_START);
        expectRefusal(id);
        EXPECT_EQ(model().balance(), cash);
    }

    /// The slots from left to right: '*' primary, '+' rented, '-' empty.
    std::string slots() {
        std::string picture;
        // The primary test comes first, so a primary place reads '*' and not '+'. With the first
        // place primary, the second slot empty and the third rented, the picture is "*-+".
        for (const PlaceSlot* slot : all<PlaceSlot>())
            picture += slot->isPrimary() ? '*' : slot->location() ? '+' : '-';
        return picture;
    }
};

} // namespace

TEST_F(Planning, ADayIsPlannedByTapsAloneThroughEveryRefusal) {
    open(G::LBL_PLACE);
    // The campus is rented from the start, so this tap on its slot gives it back and leaves no
    // place at all.
    tap("rent_0");
    expectStartRefused(Model::kNoPlace);

    // Three places, with a recipe that the eggs in stock cannot give them all.
    for (const char* slot : {"rent_0", "rent_1", "rent_2"}) {
        tap(slot);
        tap("next");
    }
    open(G::LBL_PRODUCT);
    tap("milk/minus");
    tap("eggs/plus", 2);
    expectStartRefused(Model::kNoStock);

    open(G::LBL_STORE);
    tap("milk/plus", 70);
    tap("buy");
    expectRefusal(PopupScreen::kNoCashForPurchase);
    // A refusal leaves the order standing, so the panel is opened again to drop the milk before
    // the eggs are ordered.
    open(G::LBL_STORE);
    tap("eggs/plus", 2);
    tap("buy");

    // Enough for three rents and one promotion, and not a wage more.
    const auto& vars = model().vars();
    // A promotion is charged for each place, hence three times its cost. The 1 added on top is too
    // little for a wage, so hiring is what brings the last refusal.
    const double due =
        model().calculateRentCostsAll(0) + 3 * vars.promotionDict.at("national_newspaper").cost;
    const double cash = due + 1;
    setCash(cash);

    open(G::LBL_PROMOTION);
    tap("previous");
    tap("buy");
    expectStartRefused(Model::kNoCashForPromotions);
    // A second tap on buy takes the choice back; otherwise the refused promotion would still count
    // at the next start.
    tap("buy");
    tap("previous");
    tap("buy");
    tap("next", 3);
    tap("buy");
    expectStartRefused(Model::kNoCashForRent);
    tap("buy");

    open(G::LBL_STAFF);
    tap("buy");
    expectStartRefused(Model::kNoCashForStaff);
    tap("buy");

    tap(G::LBL_START);
    EXPECT_TRUE(all<PopupScreen>().empty());
    EXPECT_DOUBLE_EQ(model().balance(), cash - due);
    EXPECT_EQ(model().getSimulationData(0, 2).recipeEggs, 4);
}

TEST_F(Planning, StockIsQuotedInBulkAndBoughtWithTheLastCentBeyondTheRent) {
    open(G::LBL_STORE);
    EXPECT_FALSE(find<Button>("buy").isEnabled());
    const auto& milk = find<NumericStepper>("milk");
    std::vector<double> seen;
    // Steps are 5 below 50 and 10 from 50 on: nine taps give 45, then come 50 and 60. Going down
    // from 50 already takes 10, so the way back passes 40 and then 35.
    for (const char* key : {"plus", "plus", "plus", "minus", "minus", "minus"}) {
        tap(concat("milk/", key), seen.empty() ? 9 : 1);
        seen.push_back(milk.value());
    }
    EXPECT_EQ(seen, (std::vector<double>{45, 50, 60, 50, 40, 35}));

    const double price = 35 * model().vars().stockDict.at("milk").costx20;
    const int before = model().stockMilk();
    EXPECT_EQ(text("cost"), moneyText(price));
    const double rent = model().cashToKeep();
    ASSERT_GT(rent, 0);
    // Out of cones, for which an upgrade would keep cash back too; a purchase of stock keeps only the rent.
    model().useCones(model().stockCones());
    // One cent short of the price and the rent together.
    setCash(price + rent - 0.01);
    tap("buy");
    expectRefusal(PopupScreen::kNoCashForPurchase,
                  concat("You can't afford that yet: ", moneyText(rent), " is kept back for today's rent."));
    EXPECT_EQ(model().stockMilk(), before);

    // The refused order is still in the panel, so buy needs no new taps. The price goes and
    // exactly the rent remains.
    setCash(price + rent);
    tap("buy");
    EXPECT_EQ(model().stockMilk(), before + 35);
    EXPECT_EQ(text("cash"), moneyText(rent));
    EXPECT_EQ(milk.valueText().text(), "000");
    EXPECT_EQ(text("cost"), "0.00");
    EXPECT_FALSE(find<Button>("buy").isEnabled());
    EXPECT_THAT(all<CoinParticle>().size(), testing::AllOf(testing::Ge(6U), testing::Le(9U)));
    settle();
    EXPECT_TRUE(all<CoinParticle>().empty());
}

TEST_F(Planning, AFullRecipeCanOnlyBeLowered) {
    open(G::LBL_PRODUCT);
    tap("milk/plus", 5);
    EXPECT_EQ(model().getRecipeTotal(0), 10);
    EXPECT_EQ(text("quality"), "5");
    EXPECT_FALSE(find<Button>("flavour/plus").isEnabled());

    // Milk can't exceed the total of 10, so nine steps down would end at 1 or lower; 2 is the
    // least that the panel leaves in the recipe.
    tap("milk/minus", 9);
    EXPECT_EQ(model().globalRecipeMilk(), 2);
    EXPECT_TRUE(find<Button>("flavour/plus").isEnabled());
}

TEST_F(Planning, TheProductFiguresFollowPriceAndPortion) {
    open(G::LBL_PRODUCT);
    const Product before = model().globalProduct();
    tap("price/plus", 3);
    tap("cones_per_tub/minus");
    EXPECT_DOUBLE_EQ(model().getConePrice(0, 0), before.conePrice + 0.3);
    EXPECT_EQ(model().getSimulationData(0, 0).conesPerTub, before.conesPerTub - 1);
    EXPECT_EQ(text("cost_cone"), moneyText(model().calculateCostPerIceCream(0, 0)));
    // The text is rounded to cents, so it may differ from the model by half a cent.
    EXPECT_NEAR(std::stod(text("profit")), model().calculateProfitPerIceCream(0, 0), 0.005);
}

TEST_F(Planning, WithNoPlaceTheProductIsShownButCannotBeChanged) {
    model().setConePriceAll(2.5);
    model().endRentLocation(0);
    open(G::LBL_PRODUCT);
    // Long enough for a live stepper to repeat, so the unchanged price shows that holding is
    // blocked too.
    hold("price/plus", 1200);
    EXPECT_EQ(find<NumericStepper>("price").valueText().text(), "2.50");
    for (const NumericStepper* stepper : all<NumericStepper>())
        EXPECT_FALSE(stepper->incrementButton().isEnabled() || stepper->decrementButton().isEnabled());
}

TEST_F(Planning, ThePrimaryMarkerFollowsRentalsAndThumbnails) {
    open(G::LBL_PLACE);
    tap("rent_1");
    EXPECT_EQ(slots(), "*--") << "the campus is rented already";
    // One page back from the campus is Sydney. Two more lead to the place taken in slot 2, and
    // four forward from there end one past the campus, for slot 1.
    tap("previous");
    EXPECT_EQ(text("title"), "Sydney");
    tap("previous", 2);
    tap("rent_2");
    tap("next", 4);
    tap("rent_1");
    EXPECT_EQ(slots(), "*++");
    // Giving back slot 1 moves the marker from slot 0 to slot 2, though the primary place itself
    // was not given back.
    tap("rent_1");
    EXPECT_EQ(slots(), "+-*");
    tap("primary_0");
    EXPECT_EQ(slots(), "*-+");
    tap("primary_2");
    EXPECT_EQ(model().primarySimulation()->location->name, G::LOCATION_MILANO_NAVIGILI);
    tap("rent_2");
    tap("rent_0");
    EXPECT_EQ(slots(), "---");
}

TEST_F(Planning, StaffCanBeLetGoWhateverTheCashButHiredOnlyWithIt) {
    setCash(model().vars().staff().front()->cost);
    open(G::LBL_STAFF);
    tap("buy");
    EXPECT_TRUE(model().hasStaff(G::STAFF_CASHIER));

    setCash(0);
    open(G::LBL_STAFF);
    EXPECT_TRUE(find<Button>("buy").isSelected());
    // The first tap lets the cashier go even without cash. The empty balance can't cover the offer
    // that is left, so the second tap meets a disabled button.
    tap("buy", 2);
    EXPECT_FALSE(model().hasStaff(G::STAFF_CASHIER));
    EXPECT_FALSE(find<Button>("buy").isEnabled());
}

TEST_F(Planning, AnUpgradeIsRefusedWhileRestockingAndTheRentNeedTheCashAndThenBoughtOnce) {
    const UpgradeData& upgrade = *model().vars().upgrades().front();
    open(G::LBL_UPGRADES);
    // Used in both messages below, because running out of cones adds a separate sum and does not
    // change the rent.
    const std::string rent = moneyText(model().cashToKeep());
    setCash(upgrade.cost + model().cashToKeep() - 0.01);
    tap("buy");
    expectRefusal(PopupScreen::kNoCashForPurchase,
                  concat("You can't afford that yet: ", rent, " is kept back for today's rent."));

    model().useCones(model().stockCones());
    setCash(upgrade.cost + model().cashToKeep());
    tap("buy");
    const std::string cones = moneyText(G::STOCK_INCREMENT * model().shelf(G::CONE).quotedUnitCost);
    expectRefusal(PopupScreen::kNoCashForPurchase,
                  concat("You can't afford that yet: ", rent, " is kept back for today's rent, and ", cones,
                         " to restock what runs low."));

    setCash(3 * upgrade.cost);
    // The second tap must not charge again: of three times the price, two remain.
    tap("buy", 2);
    EXPECT_TRUE(upgrade.purchased);
    EXPECT_EQ(text("cash"), moneyText(2 * upgrade.cost));
    EXPECT_FALSE(find<Button>("buy").isEnabled());
}

TEST_F(Planning, ThePurchasesLeaveTheRentOfEveryPlaceRentedNow) {
    open(G::LBL_PLACE);
    tap("next");
    tap("rent_1");
    const double rent = model().calculateRentCostsAll(0);
    EXPECT_EQ(model().cashToKeep(), rent);
    EXPECT_GT(rent, model().vars().placeDict.at(G::LOCATION_CORVESSI).cost);

    // All of the cash on cones would leave nothing to open with.
    setCash(rent + 1);
    open(G::LBL_STORE);
    tap("cones/plus", 20);
    tap("buy");
    expectRefusal(PopupScreen::kNoCashForPurchase);
    tap(G::LBL_START);
    EXPECT_TRUE(all<PopupScreen>().empty());
    EXPECT_EQ(model().balance(), 1);
}

TEST_F(Planning, StartSaysWhenTheRentKeptBackLeavesTooLittleToBuyTheStockForTheDay) {
    model().endRentLocation(0);
    model().rentLocation(G::LOCATION_PARIS, 0);
    model().useCones(model().stockCones());
    const double rent = model().cashToKeep();
    const double cones = model().calculateBulkDiscount(G::CONE, G::STOCK_INCREMENT);
    // One cent below the rent plus one step of cones. Even the cones can't be bought then, so the
    // advice is about the place and not about the stock.
    setCash(rent + cones - 0.01);
    tap(G::LBL_START);
    expectRefusal(Model::kNoStock,
                  concat("With ", moneyText(rent),
                         " kept back for today's rent, your cash can't buy a tub's stock and a "
                         "cone for each place. Give up a place, or rent a cheaper one."));
    // As the stock panel finds.
    open(G::LBL_STORE);
    tap("cones/plus");
    tap("buy");
    expectRefusal(PopupScreen::kNoCashForPurchase);

    // With that cent the cones are affordable, so the same refusal now sends the player to the
    // stock panel.
    setCash(rent + cones);
    tap(G::LBL_START);
    expectRefusal(Model::kNoStock,
                  "You need cones, and enough milk, eggs and flavour for one tub at each place. "
                  "Visit Stock to top up.");
    tap("buy");
    tap(G::LBL_START);
    EXPECT_TRUE(all<PopupScreen>().empty());
    EXPECT_EQ(model().balance(), 0);
}

TEST_F(Planning, AnOfferIsForSaleWhenTheCashCoversItToTheCent) {
    const double wage = model().vars().staff().front()->cost;
    // Cash is compared in whole cents: 0.004 short still rounds to the full wage, 0.006 short to a
    // cent less.
    for (const auto& [cash, isForSale] :
         {std::pair{wage - 1e-9, true}, {wage - 0.004, true}, {wage - 0.006, false}}) {
        setCash(cash);
        open(G::LBL_STAFF);
        EXPECT_EQ(find<Button>("buy").isEnabled(), isForSale) << wage - cash;
    }
}

TEST_F(Planning, ThePlacePanelShowsTheRatingInWholePercentWithoutTheNoiseOfFloatingPoint) {
    PlaceData& campus = *model().getSimulationData(0, 0).location;
    // In floating point 0.58 * 100 is 57.99999999999999, which would read 57% if simply cut off.
    // Yet 0.999 must read 99%, so the figure is rounded down once the noise is gone, and held
    // between 0 and 100.
    for (const auto& [rating, shown] : {std::pair{0.58, "58%"},
                                        {0.29, "29%"},
                                        {0.57, "57%"},
                                        {0.999, "99%"},
                                        {1.3, "100%"},
                                        {-0.2, "0%"}}) {
        campus.popularityAdded = rating - campus.popularity;
        open(G::LBL_PLACE);
        EXPECT_EQ(text("rating"), shown) << rating;
    }
}

TEST_F(Planning, PagingDuringTheEntryLeavesThePanelWhole) {
    tap(G::LBL_PLACE);
    advanceUntil([&] { return !all<PlaceSlot>().empty(); });
    // Sent straight to the button, so that paging begins as soon as the slots exist, while the
    // panel is still coming in.
    find<Button>("next").dispatchEventWith(Event::TRIGGERED);
    settle();
    for (const DisplayObject* part : all<DisplayObject>(*find<Button>("next").parent())) {
        if (!isShown(*part))
            continue;
        EXPECT_EQ(part->alpha(), 1);
        // A part stopped halfway through its entry would keep a smaller scale. The absolute value
        // lets mirrored parts pass.
        EXPECT_GE(std::abs(part->scaleY()), 1);
    }
    EXPECT_TRUE(isShown(find<TextField>("cost")));
    EXPECT_TRUE(isShown(find<Image>("picture")));
    EXPECT_EQ(find<Button>("previous").scaleX(), -1);
}

TEST_F(Planning, TheOptionsSwitchTheSoundAndDeleteOnlyOnceConfirmed) {
    open(G::LBL_OPTIONS);
    tap("sound");
    EXPECT_EQ(Mixer::inst().volume(), 0);
    EXPECT_EQ(text("sound_text"), copyText("OPTIONS.TURN_ON"));
    // Turned up by hand, so that only the stored setting can bring the volume back to 0.
    Mixer::inst().setVolume(1);
    model().loadSettings();
    EXPECT_EQ(Mixer::inst().volume(), 0) << "the choice was stored";

    model().saveGame();
    // Returns whether a saved game can still be loaded. Closing has to be tried first, because
    // confirming removes the save.
    const auto answer = [&](const char* button) {
        tap("delete");
        tap(button);
        settle();
        return model().loadGame();
    };
    EXPECT_TRUE(answer("CLOSE"));
    EXPECT_FALSE(answer("CONFIRM"));
}

} // namespace brenlow
