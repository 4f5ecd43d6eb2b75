/*
 * Checks the text parsers, the built-in data and the scheduler without opening a screen. Short
 * literal texts go through GameVars and UIPositions, while two later tests walk the lists that
 * loadBuiltInData() leaves in the model. Those two keep a TestRuntime alive for as long as they
 * use that model. The scheduler runs on a clock that the test moves by hand.
 */
#include "harness/TestRuntime.h"
#include "icecream/model/Model.h"
#include "icecream/model/data/BuiltInData.h"
#include "icecream/model/data/UIPositions.h"

#include <gmock/gmock.h>

namespace brenlow {
namespace {

TEST(Settings, ReadAnyLineEndAndNameAMalformedRow) {
    GameVars vars;
    // Three kinds of line end are mixed here. The blank line closes the weather section, so
    // total_days is read as a plain setting and the dictionary holds sun and rain.
    vars.setVars("weather\r\nsun, 1.5 \rrain,\n\ntotal_days,12.7");
    EXPECT_EQ(vars.weatherDict.at("sun").coefficient, 1.5);
    EXPECT_EQ(vars.weatherDict.size(), 2);
    EXPECT_EQ(vars.totalDays, 12);
    for (const char* text : {"weather\nsun,warm", "weather\nsun"})
        EXPECT_THAT([&] { vars.setVars(text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("row 2 (sun)")));
}

TEST(Positions, CutToWholePixelsAndNeverTakeAnElementForASection) {
    UIPositions positions;
    positions.setData("STAFF\nNEWS,1.9,-1.9\ntitle");
    // The cut is towards zero: -1.9 becomes -1, where rounding down would give -2.
    EXPECT_EQ(positions.STAFF["NEWS"], (Point{1, -1}));
    EXPECT_TRUE(positions.NEWS.points.empty());
}

TEST(BuiltInCopy, DescribesEveryPlaceAndPurchaseInTheOrderOfTheSettings) {
    const TestRuntime run;
    const Model& model = loadBuiltInData();
    for (const Copy& copy : {model.xmlCopy_EN(), model.xmlCopy_IT()}) {
        for (const PlaceData* place : model.vars().places()) {
            EXPECT_NE(copy.entryById("PLACE.ITEM", place->order).title, "");
            EXPECT_EQ(copy.entryById("PLACE.ITEM", place->order).title,
                      copy.entryByLabel("PLACE.ITEM", place->name).title);
            // News is found by position: a place with id 3 needs entry 7 to have a text.
            EXPECT_NE(copy.entryAt("NEWS.ITEM", 2 * place->id + 1).desc, "");
        }
        for (const PromotionData* promotion : model.vars().promotions())
            EXPECT_THAT(copy.entryAt("PROMOTION.ITEM", promotion->id).desc,
                        testing::HasSubstr(std::to_string(std::lround(100 * promotion->popularity)) + "%"));
        for (const UpgradeData* upgrade : model.vars().upgrades())
            for (const double share : {upgrade->popularity, upgrade->queueTime})
                EXPECT_THAT(
                    copy.entryAt("UPGRADES.ITEM", upgrade->id).desc,
                    testing::HasSubstr(share > 0 ? std::to_string(std::lround(100 * share)) + "%" : " "));
    }
}

TEST(BuiltInSettings, NeverPriceMoreStockForLess) {
    const TestRuntime run;
    const Model& model = loadBuiltInData();
    // Unit prices fall with quantity, so one more piece could lower the total where a cheaper
    // price starts.
    for (const StockData* item : model.vars().stockItems())
        for (int quantity = 1; quantity <= 990; ++quantity)
            EXPECT_GE(model.calculateBulkDiscount(item->name, quantity),
                      model.calculateBulkDiscount(item->name, quantity - 1))
                << quantity << " " << item->name;
}

TEST(Scheduler, FiresWhatItHasCollectedNewestFirstAndFollowsTheTimeScale) {
    ManualClock clock;
    Scheduler scheduler(clock);
    const Owner owner;
    std::string fired;
    scheduler.scheduleTimeout(owner, 10'000, [&] { fired += "a"; });
    scheduler.unscheduleTimeout(scheduler.scheduleTimeout(owner, 0, [&] { fired += "x"; }));
    scheduler.scheduleTimeout(owner, 1000, [&] {
        fired += "b";
        scheduler.unscheduleAllTimeouts();
    });
    clock.advance(700);
    scheduler.update();
    EXPECT_EQ(fired, "");
    // The scale applies to time already elapsed: 700 × 16 = 11,200 passes both 1000 and 10,000
    // without another advance. "b" then clears all timeouts, yet "a" still fires because it was
    // collected in the same update.
    scheduler.timescale = 16;
    scheduler.update();
    EXPECT_EQ(fired, "ba");
}

} // namespace
} // namespace brenlow
