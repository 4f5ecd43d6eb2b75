// The day cycle.

#include "icecream/model/Model.h"

#include "icecream/model/DailyDraws.h"
#include "icecream/model/data/Money.h"
#include "platform/core/Log.h"
#include "zq/maths/Math2.h"

namespace brenlow {

namespace {

/// A day's EBIT must exceed these to reach levels 1 to 4.
constexpr double kLevelThresholds[] = {100, 200, 400, 600};

template <class Record>
void clearPurchases(Dictionary<Record>& records) {
    for (auto& [name, record] : records)
        record.purchased = false;
}

template <class Record>
void grantStartingPurchases(Dictionary<Record>& records) {
    // Writes both outcomes, so anything with a starting value other than 1 loses an earlier
    // purchase.
    for (auto& [name, record] : records)
        record.purchased = record.startingValue == 1;
}

} // namespace

void Model::setVars(std::string_view text) {
    _vars.setVars(text);
    resetGame();
}

int Model::dayDuration() const {
    return Math2::toInt(_vars.dayDuration);
}

// The primary pointer aims into the days' records, so both are dropped together. Setting
// `_isFirstRun` is what later sends `startNewDay` down its loading branch.
void Model::resetGame() {
    _level = 0;
    _days = std::vector<Day>(1);
    _primarySimulation = nullptr;
    _lastPrimarySimulationIndex = -1;
    _shelves = {};
    clearPurchases(_vars.upgradesDict);
    dismissStaffAndPromotions();
    _balance = 0;
    _shareCapital = 0;
    _pauseBeforeHold.reset();
    _isFirstRun = true;
}

// Sets up a complete new game before `startNewDay` looks for a saved one. If none is restored,
// `openFirstDay` copies the product into the first record and takes the balance as share capital,
// so both must be in place by then.
void Model::startGame() {
    resetGame();
    for (auto& [name, place] : _vars.placeDict)
        place.popularityAdded = 0;
    grantStartingPurchases(_vars.upgradesDict);
    grantStartingPurchases(_vars.promotionDict);
    // The first stock is a gift, since the balance is set afterwards, but it enters the books at its price.
    for (const auto& [name, item] : _vars.stockDict)
        buyStock(name, Math2::toInt(item.startingValue));
    _balance = _vars.startingBalance;
    _product = _vars.startingProduct();

    startNewDay();
    _isFirstRun = false;
    signal_onUpdate.dispatch();
}

void Model::startNewDay() {
    resetTimeScale();
    if (!_isFirstRun) {
        openNextDay();
        // The new day is already open, so the day to judge is the one before it. Levelling comes
        // before the save so that the save follows the new level.
        if (levelup(calculateEBITAll(currentDay() - 1)))
            trace("[MODEL] Player leveled up");
        saveGame();
    } else if (!loadGame()) {
        openFirstDay();
        // Saved as every other morning, so that a close during the first day brings back the same one.
        saveGame();
    }
    signal_onReady.dispatch();
    signal_onUpdate.dispatch();
}

void Model::finalReport() {
    openNextDay();
}

// `endDay` still reads the primary record, so the pointer is cleared only afterwards. The empty
// day added here makes the closing day count as a past one.
void Model::endGame() {
    isComplete = true;
    endDay();
    _days.emplace_back();
    _primarySimulation = nullptr;
    saveGame();
}

void Model::openFirstDay() {
    rentCampus();
    newsEventID = drawNews(_vars);
    drawWeather(_vars);
    quoteStockPrices();
    _shareCapital = _balance;
    today().balance.shareCapital = _shareCapital;
}

// The day is added first because `renewRentals` takes the one before the last as yesterday and
// writes into the last.
void Model::openNextDay() {
    _days.push_back({.balance = {.shareCapital = _shareCapital}});
    newsEventID = drawNews(_vars);
    drawWeather(_vars);
    renewRentals(_lastPrimarySimulationIndex);
    dismissStaffAndPromotions();
    quoteStockPrices();
}

void Model::rentCampus() {
    _primarySimulation = &addRecord(_vars.placeDict.at(G::LOCATION_CORVESSI), 0);
}

// Relies on yesterday having a place, since index 0 throws on an empty day; `makePayments` refuses
// to start such a day. An index of -1 falls back to the first place.
void Model::renewRentals(int primaryIndex) {
    for (const auto& yesterday : _days.at(currentDay() - 1).records)
        addRecord(*yesterday->location, yesterday->slot);
    const bool exists = primaryIndex >= 0 && primaryIndex < getSimulationCount(currentDay());
    setPrimarySimulation(exists ? primaryIndex : 0);
}

SimulationData& Model::addRecord(PlaceData& place, int slot) {
    SimulationData& record = today().add({_vars, currentDay(), place, slot});
    // Assigns only the `Product` part of the record, leaving its day, place and slot alone.
    static_cast<Product&>(record) = _product;
    return record;
}

void Model::dismissStaffAndPromotions() {
    clearPurchases(_vars.staffDict);
    clearPurchases(_vars.promotionDict);
}

void Model::quoteStockPrices() {
    for (const char* item : {G::MILK, G::EGGS, G::FLAVOUR, G::CONE})
        calculateStock(item, G::STOCK_INCREMENT);
}

// May be called again after a refusal: `applyNews` assigns the multiplier instead of scaling it,
// so repeating it changes nothing. The specific refusal gives way to `kNowhereToOpen` when no plan
// could open.
bool Model::makePayments() {
    applyNews();
    if (const auto refusal = findRefusal()) {
        signal_onRefusal.dispatch(canOpenAnywhere() ? *refusal : kNowhereToOpen);
        return false;
    }
    spendBalance(promotionsDue() + calculateRentCostsAll(currentDay()) + wagesDue());
    signal_onUpdate.dispatch();
    return true;
}

void Model::applyNews() {
    // Story 7 is looked up as "event_7"; an id without an entry throws.
    const NewsData& news = _vars.newsDict.at(concat("event_", newsEventID));
    for (const auto& record : today().records)
        if (record->location->id == news.location)
            record->newsMultiplier = news.people;
}

std::optional<Model::Refusal> Model::findRefusal() const {
    const int places = getRentedLocationCount(currentDay());
    if (places == 0)
        return kNoPlace;
    // Asks for a tub's ingredients at each place, but for only one cone in all.
    if (!hasIngredientsFor(_product, places) || stockCones() < 1)
        return kNoStock;

    // The order decides which bill gets the blame. With a balance of 100 and bills of 30, 60 and
    // 20, the cash falls to 70 and then 10, so the wages are refused.
    const std::pair<double, Refusal> bills[] = {{promotionsDue(), kNoCashForPromotions},
                                                {calculateRentCostsAll(currentDay()), kNoCashForRent},
                                                {wagesDue(), kNoCashForStaff}};
    double remaining = _balance;
    for (const auto& [amount, refusal] : bills) {
        if (!money::covers(remaining, amount))
            return refusal;
        remaining -= amount;
    }
    return std::nullopt;
}

// A promotion is paid for once per rented place: 10 at three places comes to 30.
double Model::promotionsDue() const {
    return purchasedCost(_vars.promotionDict) * getRentedLocationCount(currentDay());
}

double Model::wagesDue() const {
    return purchasedCost(_vars.staffDict) * getRentedLocationCount(currentDay());
}

// The index is noted first, for `openNextDay` to pick the same primary place again. Ageing the
// stock and banking the revenue both come before the balance sheet, which would otherwise show
// spoiled stock and lack the day's takings.
void Model::endDay() {
    _lastPrimarySimulationIndex = primarySimulationIndex();
    const double waste = ageOvernight();
    for (const auto& record : today().records) {
        // Waste is split evenly whatever each place sold: 12 over three places adds 4 to each.
        // With no places the loop does not run, so nothing is divided by zero.
        record->stockWasted += waste / getSimulationCount(currentDay());
        record->location->popularityAdded += record->accumulatedPopularity;
        record->resetNewsMultiplier();
        for (auto& [id, promotion] : record->promotions)
            promotion = {};
        giveBalance(record->revenue);
    }
    today().balance.cash = _balance;
    today().balance.stockValue = totalStockValue();
    today().balance.equipmentValue = purchasedCost(_vars.upgradesDict);
    dismissStaffAndPromotions();
    signal_onUpdate.dispatch();
}

// Counts the thresholds passed: an EBIT of 250 is above 100 and 200, which earns level 2. The
// maximum keeps a poor day from lowering the level.
bool Model::levelup(double ebit) {
    const auto earned =
        std::ranges::count_if(kLevelThresholds, [ebit](double bar) { return money::isAbove(ebit, bar); });
    const int before = std::exchange(_level, std::max(_level, static_cast<int>(earned)));
    return _level > before;
}

// Sets the given state rather than flipping it, and signals even when nothing changed.
void Model::togglePause(bool isPaused) {
    GameClocks::isPaused = isPaused;
    signal_isPaused.dispatch(isPaused);
}

void Model::holdPause(bool isHeld) {
    if (isHeld == isPauseHeld())
        return;
    // Must be read before the next line overwrites the stored pause. The early return ensures that
    // a release finds a value here. A player who had paused before the hold is still paused after
    // it.
    const bool isPausedAfter = isHeld || *_pauseBeforeHold;
    _pauseBeforeHold = isHeld ? std::optional(isPaused()) : std::nullopt;
    signal_isPauseHeld.dispatch(isHeld);
    togglePause(isPausedAfter);
}

// A speed other than 1 or 16 is left as it is, though the signal still goes out.
void Model::toggleTimeScale() {
    if (GameClocks::timeScale == 1)
        GameClocks::timeScale = kFastTimeScale;
    else if (GameClocks::timeScale == kFastTimeScale)
        GameClocks::timeScale = 1;
    signal_onAdjustTimeScale.dispatch();
}

void Model::resetTimeScale() {
    GameClocks::timeScale = 1;
    signal_onAdjustTimeScale.dispatch();
}

} // namespace brenlow
