/*
 * Turns a saved game into JSON and back, checking the values on the way in. Writing puts the plain
 * state in one object and adds the closed days as two parallel lists, balance rows and simulation
 * records, matched by position. Reading wraps the object in SavedValue, which is asked for each
 * field with its permitted range, and rebuilds the game piece by piece against the current
 * settings. One table of shelf keys serves both directions. The trace report reuses the state
 * writer but words the days separately.
 */
#include "icecream/model/SavedGame.h"

#include "icecream/model/G.h"
#include "icecream/model/data/SavedValue.h"
#include "platform/core/Log.h"
#include "zq/maths/Math2.h"

#include <nlohmann/json.hpp>

namespace brenlow {

namespace {

// Ties one shelf to its keys in the save, so writing and reading a shelf can't drift apart.
struct ShelfKeys {
    // A pointer to member: the same row picks the shelf out of whichever Shelves object it is
    // applied to.
    Stockroom::Shelf Stockroom::Shelves::*shelf;
    const char* units;
    const char* value;
    const char* unitCost;
    /// The units are a list of age buckets rather than one count.
    bool ages;
};

// The strings are part of the save format. Changing one here leaves the value in existing saves
// under a key that is no longer read.
constexpr ShelfKeys kShelves[] = {
    {&Stockroom::Shelves::milk, "stockMilk", "stockValueMilk", "stockUnitCostMilk", true},
    {&Stockroom::Shelves::eggs, "stockEggs", "stockValueEggs", "stockUnitCostEggs", true},
    {&Stockroom::Shelves::flavour, "stockFlavour", "stockValueFlavour", "stockUnitCostFlavour", false},
    {&Stockroom::Shelves::cones, "stockCones", "stockValueCones", "stockUnitCostCones", false},
};

/// Everything but the closed days.
Json writeState(const SavedGame& game) {
    // The current day is not stored separately in the game: it is the number of closed days, and
    // reading uses it to size the day lists. Upgrades go out as integers, 0 or 1.
    Json object = {
        {"isComplete", game.isComplete},
        {"currentDay", game.closedDays.size()},
        {"shareCapital", game.shareCapital},
        {"globalRecipeMilk", game.product.recipeMilk},
        {"globalRecipeEggs", game.product.recipeEggs},
        {"globalRecipeFlavour", game.product.recipeFlavour},
        {"globalConesPerTub", game.product.conesPerTub},
        {"globalConePrice", game.product.conePrice},
        {"level", game.level},
        {"balance", game.balance},
        {"primarySimulationIndex", game.primarySimulationIndex},
        {"upgradeData", std::vector<int>(game.ownedUpgrades.begin(), game.ownedUpgrades.end())},
    };
    // An absent event leaves the key out altogether, which reading tests with has().
    if (game.newsEventID)
        object["newsEventID"] = *game.newsEventID;
    for (const ShelfKeys& keys : kShelves) {
        // Binds the shelf's members by position, so reordering or adding members in Shelf affects
        // this line.
        const auto& [stock, quotedUnitCost] = game.shelves.*keys.shelf;
        object[keys.units] = keys.ages ? Json(stock.buckets()) : Json(stock.count());
        object[keys.value] = stock.value();
        object[keys.unitCost] = quotedUnitCost;
    }
    for (const SavedGame::Place& place : game.places) {
        // A place without weather is written as sunny, so the reader always has a name to look up.
        // The position in the list is the place's id.
        object["weatherData"].push_back(place.weather ? place.weather->name : G::WEATHER_SUN);
        object["locationData"].push_back(place.popularityAdded);
    }
    return object;
}

Stockroom::Shelf readShelf(const SavedValue& save, const ShelfKeys& keys) {
    AgeingStock::Buckets buckets{};
    // A shelf without ages has a single count, which goes into the first bucket while the others
    // stay 0. The length asked for here matters, because the transform below does not check the
    // end of buckets itself.
    const auto units = keys.ages ? save[keys.units].list(buckets.size()) : std::vector{save[keys.units]};
    std::ranges::transform(units, buckets.begin(), [](const SavedValue& count) { return count.count(); });
    return {{buckets, save[keys.value].amount()}, save[keys.unitCost].amount()};
}

/// Brought within what the product panel can set, or the settings start with: an earlier version, or other
/// settings, may have allowed more.
Product readProduct(const SavedValue& save, const GameVars& vars) {
    Product product{.recipeMilk = save["globalRecipeMilk"].count(),
                    .recipeEggs = save["globalRecipeEggs"].count(),
                    .recipeFlavour = save["globalRecipeFlavour"].count(),
                    .conesPerTub = save["globalConesPerTub"].count(1, Math2::toInt(vars.maxConesPerTub)),
                    .conePrice = save["globalConePrice"].amount(vars.maxPrice)};
    // The amounts are each read without an upper limit of their own, so the recipe as a whole is
    // held to the richest one afterwards.
    product.holdTo(vars.richestRecipe());
    return product;
}

std::vector<Journal::Day> readDays(const SavedValue& save, GameVars& vars) {
    // A finished game stands on the day after its closing day; any other has a day left to play.
    const bool isComplete = save["isComplete"].flag();
    const int latestDay = isComplete ? vars.totalDays + 1 : vars.totalDays - 1;
    // With 90 total days, a finished game must have exactly 91 closed days, and an unfinished one
    // between 0 and 89. The lower bound equals the upper one just for a finished game.
    std::vector<Journal::Day> days(save["currentDay"].integer(isComplete ? latestDay : 0, latestDay));
    const auto rows = save["balanceData"].list(days.size());
    const auto recordLists = save["simulationData"].list(days.size());
    for (std::size_t number = 0; number < days.size(); ++number) {
        Journal::Day& day = days[number];
        day.balance = BalanceData::dataFromObject(rows[number]);
        // A closed day needs at least one place and at most one per slot.
        for (const SavedValue& object : recordLists[number].list(1, SimulationData::kSlotCount)) {
            SimulationData record = SimulationData::dataFromObject(object, vars);
            // The record carries its own day, which must match its position: a record in the
            // fourth list has to say day 3.
            object.require(record.day == static_cast<int>(number), "belongs to another day");
            // Compared with the records already added to this day, so the second of two clashing
            // ones is refused. The checks must stay ahead of the add, which moves the record away.
            object.require(!day.inSlot(record.slot) && !day.has(record.location->name),
                           "repeats a slot or a place within one day");
            day.add(std::move(record));
        }
    }
    return days;
}

std::vector<SavedGame::Place> readPlaces(const SavedValue& save, const GameVars& vars) {
    std::vector<SavedGame::Place> places(rowCount(vars.placeDict));
    const auto weathers = save["weatherData"].list(places.size());
    const auto gains = save["locationData"].list(places.size());
    // The place keeps the address of a weather record from the settings, so the settings must
    // outlive the game read from them.
    for (std::size_t id = 0; id < places.size(); ++id)
        places[id] = {&weathers[id].recordIn(vars.weatherDict), gains[id].real()};
    return places;
}

std::string toUpperCase(std::string text) {
    // The letter is taken as unsigned because std::toupper has undefined behaviour for negative
    // values other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

} // namespace

Json SavedGame::toObject() const {
    Json object = writeState(*this);
    // Set to an array explicitly, so that a game with no closed days writes an empty list and not
    // null.
    Json& rows = object["balanceData"] = Json::array();
    // Adding this key while rows is still in use needs an object type whose insertions leave
    // existing values in place, as the JSON library's default map does.
    Json& recordLists = object["simulationData"] = Json::array();
    for (const Journal::Day& day : closedDays) {
        rows.push_back(day.balance.toObject());
        Json& records = recordLists.emplace_back(Json::array());
        for (const auto& record : day.records)
            records.push_back(record->toObject());
    }
    return object;
}

// Builds a complete game or throws. Model::readSave catches DamagedSave and drops the attempt, and
// since the model is changed later, in restore, a bad save leaves its state untouched.
SavedGame SavedGame::dataFromObject(const Json& object, GameVars& vars) {
    const SavedValue save(object, "the save");
    SavedGame game;
    game.isComplete = save["isComplete"].flag();
    game.shareCapital = save["shareCapital"].amount();
    game.balance = save["balance"].amount();
    game.level = save["level"].integer(0, kHighestLevel);
    for (const ShelfKeys& keys : kShelves)
        game.shelves.*keys.shelf = readShelf(save, keys);
    game.product = readProduct(save, vars);
    // -1 is allowed and stands for no primary place; the upper bound follows from one place per
    // slot.
    game.primarySimulationIndex = save["primarySimulationIndex"].integer(-1, SimulationData::kSlotCount - 1);
    if (save.has("newsEventID")) {
        // A story that these settings do not tell, as other settings may, is drawn again like a missing one.
        if (const int story = save["newsEventID"].integer(); vars.newsDict.contains(concat("event_", story)))
            game.newsEventID = story;
    }
    game.closedDays = readDays(save, vars);
    game.places = readPlaces(save, vars);
    // Flags are matched to upgrades by position, which is the upgrade's id, and anything but 0 or
    // 1 is refused.
    for (const SavedValue& flag : save["upgradeData"].list(rowCount(vars.upgradesDict)))
        game.ownedUpgrades.push_back(flag.integer(0, 1) == 1);
    return game;
}

void SavedGame::report(std::string_view title) const {
    // A long game's report takes longer to word than the save takes to build.
    if (console().signalTrace.numListeners() == 0)
        return;
    trace("[MODEL] ", title, " REPORT BEGIN");
    // Holds no days, so the loop below traces one line per plain field, and the days follow in
    // their own wording.
    const Json state = writeState(*this);
    for (const auto& field : state.items())
        trace(toUpperCase(field.key()), ": ", writeJson(field.value()));
    for (const Journal::Day& day : closedDays) {
        trace("BALANCEDATA: ", day.balance.toString());
        for (const auto& record : day.records)
            trace("SIMULATIONDATA: ", record->toString());
    }
    trace("[MODEL] ", title, " REPORT END");
}

} // namespace brenlow
