/*
 * Looks for text that does not fit, in English and in Italian, by walking through panels, popups
 * and news stories and measuring the text fields found there. The panels are the ones of the
 * running menus, while popups and stories are built directly and measured without being shown. A
 * separate test ties the text of an amount to the rule for what cash covers.
 */
#include "icecream/model/data/Money.h"
#include "icecream/screens/MenusTest.h"
#include "icecream/screens/frame/NewsScreen.h"
#include "icecream/screens/frame/PopupScreen.h"
#include "icecream/screens/frame/Refusals.h"
#include "icecream/screens/planning/CarouselScreen.h"

namespace brenlow {

namespace {

/// Runs once for each language.
class MenuText : public MenusTest, public testing::WithParamInterface<bool> {
protected:
    // Enough cash to take the items on offer, which also makes the sums on screen long.
    MenuText() : MenusTest(GetParam()) { model().giveBalance(98'765); }

    /// No text is missing, squeezed into its box, or longer than the lines that there is room for.
    static void expectTextsFit(const Sprite& root, int mostLines) {
        for (const TextField* field : all<TextField>(root)) {
            EXPECT_FALSE(field->text().empty());
            EXPECT_LE(field->numLines(), mostLines) << field->text();
            if (field->numLines() == 1) {
                // A single line that fills its box counts as squeezed, so some width must be left
                // over.
                EXPECT_LT(field->textBounds().width, field->localBounds().width - 0.01) << field->text();
            }
        }
    }
};

} // namespace

TEST_P(MenuText, FitsOnEveryPanelForEveryItemTakenOrNot) {
    for (const char* label : {G::LBL_STORE, G::LBL_PRODUCT, G::LBL_OPTIONS, G::LBL_PLACE, G::LBL_STAFF,
                              G::LBL_PROMOTION, G::LBL_UPGRADES}) {
        open(label);
        expectTextsFit(mainStage(), 3);
        for (const CarouselScreen* carousel : all<CarouselScreen>()) {
            // One step per item shows each of them both before and after it is taken, since taking
            // an item can change its texts.
            for (int left = carousel->itemCount(); left > 0; --left) {
                tap("next");
                expectTextsFit(*carousel, 3);
                tap(label == std::string_view(G::LBL_PLACE) ? "rent_1" : "buy");
                expectTextsFit(*carousel, 3);
            }
        }
    }
}

TEST_P(MenuText, FitsInEveryPopupAndStory) {
    for (const int id :
         {0, 1, 2, 3, 4, 5, 6, static_cast<int>(Model::kNowhereToOpen), PopupScreen::kSaveFailed,
          PopupScreen::kQuitUnsaved, PopupScreen::kSaveDamaged, PopupScreen::kRetryLogin})
        expectTextsFit(*std::make_shared<PopupScreen>(
                           id, std::vector<std::string>{Model::storeName() + ".json.damaged-12"}),
                       5);
    // The refusals that tell sums, with sums as long as a rich game's.
    model().rentLocation(G::LOCATION_PARIS, 1);
    model().useCones(model().stockCones());
    model().calculateStock(G::CONE, 990);
    expectTextsFit(*showPurchaseRefusal(), 5);
    expectTextsFit(*showPurchaseRefusal(9'876.54), 5);
    // The same refusal is measured again with no place rented.
    model().endRentLocation(0);
    model().endRentLocation(1);
    expectTextsFit(*showPurchaseRefusal(9'876.54), 5);
    model().rentLocation(G::LOCATION_PARIS, 0);
    model().spendBalance(model().balance());
    expectTextsFit(*showDayRefusal(Model::kNoStock), 5);
    for (int story = 0; story < std::ssize(model().vars().newsDict); ++story) {
        // The story is chosen before the screen is built, because the screen takes its text from
        // the model.
        model().newsEventID = story;
        const auto news = std::make_shared<NewsScreen>();
        news->init();
        expectTextsFit(*news, 3);
    }
}

TEST(MoneyText, RoundsToTheCentAsTheTestsOfMoneyDo) {
    // Halves are rounded away from zero even where the binary value lies just below: 1.005 is
    // stored as slightly less, yet gives 1.01. A result of zero carries no minus sign, as -0.004
    // shows.
    const std::pair<double, const char*> cases[] = {
        {0.999999, "1.00"}, {0.994999, "0.99"},       {0.005, "0.01"},         {1234.565, "1234.57"},
        {-0.004, "0.00"},   {-0.005, "-0.01"},        {-2.345, "-2.35"},       {0.1 + 0.2, "0.30"},
        {1.005, "1.01"},    {13.65 - 1e-12, "13.65"}, {87'654.32, "87654.32"}, {1e9 + 0.015, "1000000000.02"},
    };
    for (const auto& [amount, shown] : cases) {
        EXPECT_EQ(moneyText(amount), shown) << amount;
        // What the text shows is what the cash covers, and a cent more it does not.
        EXPECT_TRUE(money::covers(amount, std::stod(shown))) << amount;
        // For 0.994999 the text is 0.99: the cash covers 0.99 but not 1.00.
        EXPECT_FALSE(money::covers(amount, std::stod(shown) + 0.01)) << amount;
    }
    // An amount that is not a number is shown as zero.
    EXPECT_EQ(moneyText(NAN), "0.00");
}

// The parameter is the constructor's flag for Italian, so true must map to that name.
INSTANTIATE_TEST_SUITE_P(, MenuText, testing::Bool(),
                         [](const auto& run) { return run.param ? "Italian" : "English"; });

} // namespace brenlow
