/*
 * Checks the report pages against books written by hand, so that the expected figures can be
 * worked out from the accounts in each test. closeDay() ends the running day and overwrites its
 * records and balance; passDay() also starts the next day, which makes the closed one a past day.
 * read() builds a page on its own and turns its text fields into lines to compare. The graph is
 * checked as plotted points, and the layout tests run in both languages.
 */
#include "icecream/screens/MenusTest.h"
#include "icecream/screens/reports/EndOfDayReportsScreen.h"
#include "icecream/screens/reports/ReportsGraphScreen.h"
#include "icecream/screens/reports/SeasonGraph.h"
#include "icecream/screens/reports/TablePages.h"

namespace brenlow {

namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// Stock costs 30.1 + 4.2 = 34.3, so the profit is 65.7 and the margin 65.7 / 34.3, shown as 191%.
// Overheads are 10 + 5 + 12 = 27, which leaves an EBIT of 38.7.
constexpr Accounts kGoodDay{.conesSold = 25,
                            .revenue = 100,
                            .stockUsed = 30.1,
                            .stockWasted = 4.2,
                            .rent = 10,
                            .staff = 12,
                            .marketing = 5};
// Stock costs 20.259, so the profit is -12.259. The margin of -60.5% is shown as -60, because the
// fraction is cut off toward zero.
constexpr Accounts kBadDay{.conesSold = 2, .revenue = 8, .stockUsed = 6, .stockWasted = 14.259, .rent = 10};
constexpr BalanceData kBalance{
    .shareCapital = 200, .cash = 250.5, .stockValue = 12.25, .equipmentValue = 120};

/// A game whose books are written by hand.
class Reports : public MenusTest {
protected:
    using MenusTest::MenusTest;

    /// Closes today with these accounts for its places.
    static void closeDay(const std::vector<Accounts>& places, const BalanceData& balance = kBalance) {
        // Read before endDay(), so that the accounts go to the day being closed. They are written
        // after it and so replace what closing the day recorded.
        const int day = model().currentDay();
        model().endDay();
        // Accounts go to the places by position, the first to slot 0, so there must not be more of
        // them than places rented.
        for (int index = 0; const Accounts& accounts : places) {
            SimulationData& record = model().getSimulationData(day, index++);
            record.conesSold = static_cast<int>(accounts.conesSold);
            record.revenue = accounts.revenue;
            record.stockUsed = accounts.stockUsed;
            record.stockWasted = accounts.stockWasted;
            record.location->cost = accounts.rent;
            record.staffCost = accounts.staff;
            record.marketingCost = accounts.marketing;
        }
        // getBalanceData() hands out the model's own entry as const; the cast lets the test write
        // into it.
        const_cast<BalanceData&>(model().getBalanceData(day)) = balance;
    }

    static void passDay(const Accounts& accounts, const BalanceData& balance = kBalance) {
        closeDay({accounts}, balance);
        model().startNewDay();
    }

    template <class Screen>
    static std::shared_ptr<Screen> build() {
        // The page is not added to a screen manager, so init() is called here.
        auto screen = std::make_shared<Screen>();
        screen->init();
        return screen;
    }

    /// The texts as they are read: line by line from the top, and each line from the left.
    template <class Screen>
    static std::vector<std::string> read() {
        const auto screen = build<Screen>();
        // Both maps sort by position, so fields with the same y form one line whatever order the
        // page added them in. Of two fields at the very same spot only the later text would
        // remain.
        std::map<double, std::map<double, std::string>> cells;
        for (const TextField* field : all<TextField>(*screen))
            cells[field->stageBounds().y][field->stageBounds().x] = field->text();
        std::vector<std::string> lines;
        for (const auto& [y, row] : cells) {
            std::vector<std::string> texts;
            for (const auto& [x, text] : row)
                texts.push_back(text);
            lines.push_back(joinTexts(texts, " | "));
        }
        return lines;
    }
};

/// Runs once for each language.
class ReportText : public Reports, public testing::WithParamInterface<bool> {
protected:
    // GetParam() is static, so the language can be read before the base starts the game.
    ReportText() : Reports(GetParam()) {}
};

void expectLine(const SeasonGraph::Line& line, Color color, const std::vector<Point>& points) {
    EXPECT_EQ(line.color, color);
    ASSERT_EQ(line.points.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The expected points are written to one decimal, hence a tolerance of 0.05.
        EXPECT_NEAR(line.points[i].x, points[i].x, 0.05) << "point " << i << " of " << std::hex << color;
        EXPECT_NEAR(line.points[i].y, points[i].y, 0.05) << "point " << i << " of " << std::hex << color;
    }
}

} // namespace

TEST_F(Reports, EndOfDayHasAColumnForEachPlaceBeItAProfitALossOrFreeOfStockCost) {
    // The slots are rented out of order, yet the columns follow the slots: Tokyo in 1 before Paris
    // in 2. The third place has no stock cost to divide by, and its margin reads 0.
    model().rentLocation(G::LOCATION_PARIS, 2);
    model().rentLocation(G::LOCATION_TOKYO, 1);
    closeDay({kGoodDay, kBadDay, {.revenue = 7, .rent = 32}});

    EXPECT_THAT(read<EndOfDayReportsScreen>(), ElementsAre("End of the Day",                        //
                                                           "Corvessi Campus | Tokyo | Paris",       //
                                                           "Revenues | € | 100.00 | 8.00 | 7.00",   //
                                                           "Stock used | € | 30.10 | 6.00 | 0.00",  //
                                                           "Wastage | € | 4.20 | 14.26 | 0.00",     //
                                                           "Stock cost | € | 34.30 | 20.26 | 0.00", //
                                                           "PROFIT | € | 65.70 | -12.26 | 7.00",    //
                                                           "Margin | % | 191 | -60 | 0",            //
                                                           "Rent | € | 10.00 | 10.00 | 32.00",      //
                                                           "Marketing | € | 5.00 | 0.00 | 0.00",    //
                                                           "Staff | € | 12.00 | 0.00 | 0.00",       //
                                                           "Overheads | € | 27.00 | 10.00 | 32.00", //
                                                           "EBIT | € | 38.70 | -22.26 | -25.00"));
}

TEST_F(Reports, FloatingPointNoiseCostsNoCentAndMakesNoLoss) {
    // The profit comes out a hair below 29, and the EBIT a hair below zero.
    closeDay({{.revenue = 129, .stockUsed = 100.00000000000001, .rent = 29}});

    // 129 - 100.00000000000001 falls just short of 29, and the rent of 29 then leaves a tiny
    // negative. Simply cutting off the first would give a margin of 28, and printing the second as
    // it is would give -0.00.
    EXPECT_THAT(read<EndOfDayReportsScreen>(), IsSupersetOf({"Corvessi Campus", "PROFIT | € | 29.00",
                                                             "Margin | % | 29", "EBIT | € | 0.00"}));
}

TEST_F(Reports, AfterOneDayTheMiddleColumnsAreDashesAndThatDayIsTheBest) {
    passDay(kGoodDay);

    // Only one day has been closed, so the column before it has no figures; a dash tells that
    // apart from a day of zeros.
    EXPECT_THAT(read<ReportsDailyScreen>(),
                IsSupersetOf({"Last day | Day before | Best day", "Margin | % | 191 | - | 191",
                              "EBIT | € | 38.70 | - | 38.70"}));
    EXPECT_THAT(read<ReportsMonthlyScreen>(),
                IsSupersetOf({"This month | Last month | Best month", "EBIT | € | 38.70 | - | 38.70"}));
    EXPECT_THAT(read<ReportsBalanceScreen>(), ElementsAre("Balance Sheet",                        //
                                                          "This month | Last month | Best month", //
                                                          "ASSETS",                               //
                                                          "Cash | € | 250.50 | - | 250.50",       //
                                                          "Stock | € | 12.25 | - | 12.25",        //
                                                          "Equipment | € | 120.00 | - | 120.00",  //
                                                          "TOTAL | € | 382.75 | - | 382.75",      //
                                                          "EQUITY",                               //
                                                          "Capital | € | 200.00 | - | 200.00",    //
                                                          "Profit | € | 38.70 | - | 38.70",       //
                                                          "TOTAL | € | 238.70 | - | 238.70"));
}

TEST_F(Reports, ANewMonthStartsEmptyBesideTheOneJustEnded) {
    passDay(kGoodDay);
    // Day 0 is the good one and days 1 to 28 cost 10 each. With day 29, the last of the month, the
    // sum is 38.7 - 280 - 22.259 = -263.559.
    while (model().currentDay() < 29)
        passDay({.rent = 10});
    passDay(kBadDay, {.shareCapital = 200, .cash = 40});

    // The month lost 263.559, so the empty one is best by profit, though not by assets.
    EXPECT_THAT(read<ReportsDailyScreen>(), IsSupersetOf({"EBIT | € | -22.26 | -10.00 | 38.70"}));
    // The month's margin comes from its sums and is no average of the days: 53.441 / 54.559, cut
    // to 97.
    EXPECT_THAT(read<ReportsMonthlyScreen>(),
                IsSupersetOf({"Revenues | € | 0.00 | 108.00 | 0.00", "Margin | % | 0 | 97 | 0",
                              "EBIT | € | 0.00 | -263.56 | 0.00"}));
    EXPECT_THAT(read<ReportsBalanceScreen>(),
                IsSupersetOf({"Cash | € | 0.00 | 40.00 | 40.00", "Profit | € | -263.56 | -263.56 | -263.56",
                              "TOTAL | € | 0.00 | -63.56 | -63.56"}));
}

TEST_F(Reports, GraphLinesShareOneScaleWithTheAssetsDrawnSmaller) {
    // From -20 to 100, so the height above the zero line stands for 144.
    passDay({.conesSold = 18, .revenue = 72, .rent = 9}, {.cash = 72});
    passDay({.stockWasted = 20, .rent = 9, .staff = 27}, {.cash = 100});

    const auto lines = SeasonGraph::plot(model());
    ASSERT_EQ(lines.size(), 4U);
    // Zero lies at y = 80, and 80 pixels stand for 144. So 18 cones rise 10 to y = 70, a profit of
    // 72 rises 40, and a loss of 20 sinks 11.1 to 91.1.
    expectLine(lines[0], SeasonGraph::kSoldColor, {{0, 80}, {84, 70}, {168, 80}});
    expectLine(lines[1], SeasonGraph::kProfitColor, {{0, 80}, {84, 40}, {168, 91.1}});
    expectLine(lines[2], SeasonGraph::kOverheadsColor, {{0, 80}, {84, 75}, {168, 60}});
    // Assets take two fifths of that scale: 72 rises 16 instead of 40. Their line starts at the
    // height of the first day, where the others start at zero.
    expectLine(lines[3], SeasonGraph::kAssetsColor, {{0, 64}, {84, 64}, {168, 57.8}});
}

TEST_F(Reports, GraphOfNothingButZerosLiesOnTheZeroLine) {
    EXPECT_THAT(read<ReportsGraphScreen>(), testing::Contains("0 | 0 \nday(s)"));
    // With every value 0 there is no range to scale by, yet each line still needs finite points,
    // one for the start and one for the day.
    passDay({}, {});

    const auto lines = SeasonGraph::plot(model());
    ASSERT_EQ(lines.size(), 4U);
    for (const auto& line : lines)
        EXPECT_THAT(line.points, ElementsAre(Point{0, 80}, Point{168, 80}));
}

TEST_P(ReportText, FitsUnsqueezedAndClearOfItsNeighbours) {
    passDay({.stockUsed = 12'345.67}, {.cash = -12'345.67});

    for (const auto& page : std::vector<std::shared_ptr<Sprite>>{
             build<ReportsBalanceScreen>(), build<ReportsDailyScreen>(), build<ReportsMonthlyScreen>()}) {
        std::vector<Rect> inked;
        for (const TextField* field : all<TextField>(*page)) {
            Rect ink = field->textBounds();
            EXPECT_FALSE(field->text().empty());
            // Widths are whole pixels, and a text exactly as wide as its box is not squeezed.
            EXPECT_LE(ink.width, field->localBounds().width) << field->text();
            // textBounds() is relative to the field, so the corner is moved to global coordinates,
            // where fields with different parents can be compared.
            const Point corner = field->localToGlobal({ink.x, ink.y});
            ink = {corner.x, corner.y, ink.width, ink.height};
            EXPECT_TRUE(std::ranges::none_of(inked, std::bind_front(&Rect::intersects, ink)))
                << field->text();
            inked.push_back(ink);
        }
    }
}

TEST_P(ReportText, NamesEveryPlaceLegiblyInANarrowColumn) {
    constexpr double kNarrowColumn = 45;
    // Set pixel for pixel at the smallest scale, "Corvessi Campus" is 58 wide and drawn at 0.78.
    constexpr double kSmallestScale = 0.75;
    for (const PlaceData* place : model().vars().places()) {
        // The title is looked up by the place's number and by its name; both must find the same
        // entry.
        const std::string title = model().xmlCopy().entryById("PLACE.ITEM", place->order).title;
        EXPECT_EQ(title, model().xmlCopy().entryByLabel("PLACE.ITEM", place->name).title);
        // The box of 200 leaves the title unsqueezed, so its full width is measured. At 0.75 it
        // has to stay under 60 wide; a width of 58 gives 43.5.
        EXPECT_LT(makeLabel(title, {200, 14, fonts::kText10})->textBounds().width * kSmallestScale,
                  kNarrowColumn)
            << title;
    }
}

INSTANTIATE_TEST_SUITE_P(, ReportText, testing::Bool(),
                         [](const auto& run) { return run.param ? "Italian" : "English"; });

} // namespace brenlow
