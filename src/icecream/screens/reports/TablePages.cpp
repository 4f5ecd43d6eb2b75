/*
 * Fills the report pages that are tables of three periods. `TablePage::buildContent` lays out
 * whatever `rows` and `columns` return: a row holds its figure as a function of the period, a
 * column holds the period to call it with. The subclasses supply those two, and the balance sheet
 * adds a picture.
 */
#include "icecream/screens/reports/TablePages.h"

#include "icecream/model/Model.h"
#include "icecream/screens/reports/ProfitAndLoss.h"

namespace brenlow {

namespace {

/// The balance sheet is the shortest table; a picture has the room below it.
constexpr double kScalesY = 216;

// The period before the first is -1, which is `ReportColumn::kNothing`.
std::array<ReportColumn, 3> monthColumns(int bestMonth) {
    // Months count from 0 by whole division: if a month had 30 days, day 29 would fall in month 0
    // and day 30 in month 1.
    const int month = G::model->currentDay() / Model::kDaysInMonth;
    return {{{copyText("REPORTS.CURRENT_M"), month},
             {copyText("REPORTS.LAST_M"), month - 1},
             {copyText("REPORTS.BEST_M"), bestMonth}}};
}

} // namespace

// Must run before `bringContentIn` or `takeContentOut`, which animate the sprite made here. The
// pivot is centred last because it depends on the table's size.
void TablePage::buildContent() {
    _contentSprite = _panel->add<Sprite>();
    _contentSprite->setTouchable(false);
    createThreeColumn();
    _contentSprite->centerPivotInPlace();
}

void TablePage::createThreeColumn() {
    ReportTable(*_contentSprite, _art, HAlign::Left).create(rows(), columns());
}

std::vector<Motion> TablePage::bringContentIn() {
    return {popIn(_contentSprite, {.delay = 0.18, .overshoot = 1})};
}

std::vector<Motion> TablePage::takeContentOut() {
    return {fadeOut(_contentSprite)};
}

std::vector<ReportRow> ReportsBalanceScreen::rows() const {
    using enum ReportRow::Weight;
    // Binds the model now and leaves the period open, to be filled in for each column.
    const auto of = [](auto figure) { return std::bind_front(figure, G::model); };
    return {
        {.label = "REPORTS.ASSETS", .isUpperCased = true},
        {.label = "REPORTS.CASH", .figure = of(&Model::calculateAvailableCash)},
        {.label = "REPORTS.STOCK", .figure = of(&Model::calculateStockValue)},
        {.label = "REPORTS.EQUIP", .figure = of(&Model::calculateEquipmentValue)},
        {.label = "REPORTS.TOTAL",
         .figure = of(&Model::calculateTotalAssetsMonth),
         .weight = Total,
         .isUpperCased = true,
         .hasDividerBelow = true},
        {.label = "REPORTS.EQUITY"},
        {.label = "REPORTS.SHARE", .figure = of(&Model::calculateShareCapital)},
        // The whole game's, in every column, whereas the total below counts that month's alone.
        {.label = "REPORTS.PROFIT", .figure = [](int) { return G::model->calculateEBITTotal(); }},
        {.label = "REPORTS.TOTAL",
         .figure = of(&Model::calculateTotalEquity),
         .weight = Total,
         .isUpperCased = true},
    };
}

TablePage::Columns ReportsBalanceScreen::columns() const {
    return monthColumns(G::model->calculateBestMonthByAssets());
}

// The picture joins the table's sprite, so it enters and leaves with it.
void ReportsBalanceScreen::buildContent() {
    TablePage::buildContent();
    _contentSprite->addChild(centredAcross(_art.image("reports_scales"), frameWidth(*_panel), kScalesY));
}

std::vector<ReportRow> ReportsDailyScreen::rows() const {
    return profitAndLossRows(std::bind_front(&Model::accountsOfDay, G::model));
}

TablePage::Columns ReportsDailyScreen::columns() const {
    // `currentDay` counts the closed days, and days are numbered from 0. With three closed, the
    // first two columns show days 2 and 1; with one, day 0 and `kNothing`.
    const int lastClosed = G::model->currentDay() - 1;
    return {{{copyText("REPORTS.TODAY"), lastClosed},
             {copyText("REPORTS.YESTERDAY"), std::max(lastClosed - 1, ReportColumn::kNothing)},
             {copyText("REPORTS.BEST"), G::model->calculateBestDayByProfit()}}};
}

std::vector<ReportRow> ReportsMonthlyScreen::rows() const {
    return profitAndLossRows(std::bind_front(&Model::accountsOfMonth, G::model));
}

// Best here is by profit, where the balance sheet picks its month by assets.
TablePage::Columns ReportsMonthlyScreen::columns() const {
    return monthColumns(G::model->calculateBestMonthByProfit());
}

} // namespace brenlow
