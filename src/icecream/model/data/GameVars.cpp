/*
 * Turns the settings text into the values and records of the economy. The text is parsed into
 * rows, then single values are picked out by the key in their first cell, and the record sections
 * are read one by one, each into its own dictionary. The result replaces the old settings at the
 * end. The list methods then hand out pointers into those dictionaries, sorted for display.
 */
#include "icecream/model/data/GameVars.h"

#include "icecream/model/G.h"
#include "icecream/model/data/Csv.h"
#include "platform/core/Log.h"
#include "zq/maths/Math2.h"

#include <algorithm>

namespace brenlow {

namespace {

// The reals that sit in the second cell of a row with this key. If a key occurs twice, the later
// row wins.
constexpr std::pair<std::string_view, double GameVars::*> kReals[] = {
    {G::STARTING_BALANCE, &GameVars::startingBalance},
    {G::STARTING_CONE_PRICE, &GameVars::startingConePrice},
    {G::STARTING_RECIPE_MILK, &GameVars::startingRecipeMilk},
    {G::STARTING_RECIPE_EGGS, &GameVars::startingRecipeEggs},
    {G::STARTING_RECIPE_FLAVOUR, &GameVars::startingRecipeFlavour},
    {G::STARTING_CONES_PER_TUB, &GameVars::startingConesPerTub},
    {G::MAX_TUBS, &GameVars::maxConesPerTub},
    {G::MAX_PRICE, &GameVars::maxPrice},
    {G::TIME_TO_PAY_CUSTOMER, &GameVars::timeToPay},
    {G::TIME_TO_SERVE_CUSTOMER, &GameVars::timeToServe},
    {G::TIME_TO_MAKE_ICECREAMS, &GameVars::timeToMake},
    {G::DAY_DURATION, &GameVars::dayDuration},
    {G::POPULARITY_BOOST_HAPPY, &GameVars::popularityBoostHappy},
    {G::POPULARITY_BOOST_SAD, &GameVars::popularityBoostSad},
};

template <class Record>
void readSection(std::span<const CsvRow> rows, std::string_view key, Dictionary<Record>& records) {
    // The whole text is searched for the header, so sections may come in any order.
    for (std::size_t header = 0; header < rows.size(); ++header) {
        if (rows[header].key() != key)
            continue;
        [[maybe_unused]] int position = 0;
        for (const CsvRow& row : sectionBelow(rows, header)) {
            // A repeated name replaces the earlier record and takes the later position. Rows A, B,
            // A leave B with id 1 and A with id 2, so ids can have gaps and the highest may exceed
            // the number of records.
            Record& record = records[row.key()] = readRecord<Record>(row);
            // Ids follow the order of the rows in the text, not the dictionary's order by name.
            // Record types without an `id` skip this.
            if constexpr (requires { record.id; })
                record.id = position++;
        }
    }
}

/// `rows` begins with the header.
OverchargingData readOvercharging(std::span<const CsvRow> rows) {
    OverchargingData table;
    // The count includes the header, so equal sizes are still one row short: three conditions
    // would need four rows.
    if (rows.size() <= table.conditions.size())
        rejectRow(rows.front(), concat("it needs ", table.conditions.size(), " rows below it"));
    for (std::size_t i = 0; i < table.conditions.size(); ++i)
        table.conditions[i] = {rows[i + 1].number(1).value_or(0), rows[i + 1].number(2).value_or(0)};
    return table;
}

// The pointers lead into the dictionary itself, so they hold only until `setVars` replaces it.
// Records that compare as equal stay in order of name, because the map is walked by name and the
// sort is stable.
template <class Record>
std::vector<const Record*> sorted(const Dictionary<Record>& records,
                                  int (*compare)(const Record&, const Record&)) {
    std::vector<const Record*> list;
    for (const auto& [name, record] : records)
        list.push_back(&record);
    std::ranges::stable_sort(list,
                             [compare](const Record* a, const Record* b) { return compare(*a, *b) < 0; });
    return list;
}

} // namespace

void GameVars::setVars(std::string_view text) {
    const std::vector<CsvRow> rows = parseCsv(text);
    // Reading goes into a local object, which is moved into place after the last section. An
    // exception on the way leaves the current settings as they were.
    GameVars vars;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CsvRow& row = rows[i];
        for (const auto& [key, field] : kReals)
            if (row.key() == key)
                vars.*field = readNumber(row, 1);
        // An `int` does not fit the table of reals, so it is read apart. A missing or unreadable
        // cell gives 0 days.
        if (row.key() == G::TOTAL_DAYS)
            vars.totalDays = row.wholeNumber(1);
        // The table gets the rows from its header onward, as the conditions are found by their
        // distance from it.
        if (row.key() == G::PLAYER_OVERCHARGING)
            vars.overchargineDict[row.key()] = readOvercharging(std::span(rows).subspan(i));
    }
    readSection(rows, G::LOCATION, vars.placeDict);
    readSection(rows, G::UPGRADES, vars.upgradesDict);
    readSection(rows, G::STAFF, vars.staffDict);
    readSection(rows, G::WEATHER, vars.weatherDict);
    readSection(rows, G::NEWS, vars.newsDict);
    readSection(rows, G::STOCK, vars.stockDict);
    readSection(rows, G::ADVERTISING, vars.promotionDict);
    readSection(rows, G::EVENT, vars.eventsDict);
    *this = std::move(vars);

    for (const PlaceData* place : places())
        trace(place->name, " ", recordText(*place));
}

std::vector<const PlaceData*> GameVars::places() const {
    return sorted(placeDict, G::sortByOrder);
}

std::vector<const StockData*> GameVars::stockItems() const {
    return sorted(stockDict, G::sortByOrder);
}

std::vector<const StaffData*> GameVars::staff() const {
    return sorted(staffDict, G::sortArr);
}

std::vector<const UpgradeData*> GameVars::upgrades() const {
    return sorted(upgradesDict, G::sortArr);
}

std::vector<const PromotionData*> GameVars::promotions() const {
    return sorted(promotionDict, G::sortArr);
}

Product GameVars::startingProduct() const {
    // The settings hold these amounts as reals; the price alone keeps its fraction.
    return {.recipeMilk = Math2::toInt(startingRecipeMilk),
            .recipeEggs = Math2::toInt(startingRecipeEggs),
            .recipeFlavour = Math2::toInt(startingRecipeFlavour),
            .conesPerTub = Math2::toInt(startingConesPerTub),
            .conePrice = startingConePrice};
}

int GameVars::richestRecipe() const {
    // If the panel allowed 20 units and the starting recipe had 25, this would be 25.
    return std::max(Product::kRichestTotal, startingProduct().recipeTotal());
}

} // namespace brenlow
