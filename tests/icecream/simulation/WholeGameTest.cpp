/*
 * Lets an automatic player finish a whole season, checks each day's books against the change in
 * assets, then starts a second runtime on the same folder and compares the reports. The first
 * runtime ends with its block before the second begins, so the figures that match afterwards have
 * come through the save. Only the folder and the rounded figures outlive that block.
 */
#include "autoplay/SkilledPlayer.h"
#include "icecream/model/data/BuiltInData.h"
#include "icecream/model/data/Money.h"

#include <gtest/gtest.h>

namespace brenlow {
namespace {

/// To the cent, as the reports show them: a save holds the cash and the stock's book values in whole cents.
std::vector<double> reportFigures(const Model& model) {
    std::vector<double> figures = {model.calculateEBITTotal(), model.balance(), model.totalStockValue(),
                                   model.calculateTotalEquity(1), model.upgradedPopularity()};
    for (int day = 0; day < model.currentDay(); ++day)
        figures.insert(figures.end(), {model.calculateEBITAll(day), model.calculateConesSoldAll(day),
                                       model.calculateTotalAssetsAll(day)});
    std::ranges::transform(figures, figures.begin(), money::toCent);
    return figures;
}

TEST(WholeGame, TheBooksBalanceEveryDayAndSurviveARelaunch) {
    const TemporaryFolder device;
    std::vector<double> figures;
    {
        TestRuntime run({.dataFolder = device.path()});
        Model& model = loadBuiltInData();
        model.startGame();
        double assets = model.balance() + model.totalStockValue();
        SkilledPlayer player;
        ASSERT_TRUE(playSeason(run.clock, player, Model::kFastTimeScale));

        const int closingDay = model.totalDays();
        for (int day = 0; day <= closingDay; ++day) {
            // The closing day's rent is a cost in its earnings but has not left the assets, so it
            // is added back: with earnings of 50 after a rent of 20, assets must rise by 70.
            const double unpaidRent = day == closingDay ? model.calculateRentCostsAll(day) : 0;
            // std::exchange returns the previous day's assets while storing this day's, so each
            // day is measured from the last one's close.
            const double before = std::exchange(assets, model.calculateTotalAssetsAll(day));
            EXPECT_NEAR(assets - before, model.calculateEBITAll(day) + unpaidRent, 1e-6) << "day " << day;
            EXPECT_GE(model.getBalanceData(day).stockValue, 0);
        }
        EXPECT_EQ(model.getSimulationCount(closingDay), 3);
        EXPECT_GT(model.accountsOfGame().stockWasted, 0);
        EXPECT_GT(model.calculateEquipmentValue(2), 0);
        figures = reportFigures(model);
    }

    const TestRuntime relaunch({.dataFolder = device.path()});
    Model& model = loadBuiltInData();
    EXPECT_TRUE(model.hasCompletedSave());
    model.startGame();
    EXPECT_EQ(reportFigures(model), figures);
}

} // namespace
} // namespace brenlow
