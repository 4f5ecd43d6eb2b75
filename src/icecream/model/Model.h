#pragma once

#include "icecream/model/G.h"
#include "icecream/model/GameClocks.h"
#include "icecream/model/ReportFigures.h"
#include "icecream/model/Stockroom.h"
#include "icecream/model/data/Copy.h"
#include "icecream/model/data/Multipliers.h"
#include "platform/core/Singleton.h"

#include <filesystem>

namespace brenlow {

struct SavedGame;

/// One game, and every operation that changes it. What there is to read of the days, the reports and the
/// stock is in its bases. An `index` picks one of today's records, which are its rented places in slot order.
class Model : public Singleton<Model>, public ReportFigures, public Stockroom {
public:
    /// Why a day cannot start. The values are the ids of the popups that say so.
    enum Refusal {
        kNoStock = 0,
        kNoCashForPromotions = 2,
        kNoCashForRent = 3,
        kNoCashForStaff = 4,
        kNoPlace = 5,
        /// No plan at all can open: the cash cannot cover the cheapest place with the stock for its day.
        kNowhereToOpen = 7
    };

    static constexpr double kFastTimeScale = 16;

    Model() : Singleton("Error: Use Model.inst instead of the 'new' keyword.") {}

    /// A day has opened and can be planned.
    Signal<> signal_onReady;
    /// Money, stock, the product or a purchase has changed.
    Signal<> signal_onUpdate;
    /// A stock item, and the price of the quantity just priced or bought.
    Signal<const std::string&, double> signal_onStockCostUpdate;
    Signal<bool> signal_isPaused;
    /// True while something holds the day still, so that the player's own pause must wait.
    Signal<bool> signal_isPauseHeld;
    Signal<> signal_onAdjustTimeScale;
    /// `makePayments` has refused; whoever has a screen shows that popup.
    Signal<Refusal> signal_onRefusal;
    /// The game could not be saved. Raised once, until a save succeeds again.
    Signal<> signal_onSaveFailed;
    /// The saved game could not be read, so a new one begins: carries the name that it is kept aside under.
    Signal<const std::string&> signal_onSaveDamaged;

    // Settings and copy.

    /// Forgets the running game, whose records point into the old settings.
    void setVars(std::string_view text);
    const GameVars& vars() const { return _vars; }
    int totalDays() const { return _vars.totalDays; }
    /// In seconds.
    int dayDuration() const;
    double popularityBoostHappy() const { return _vars.popularityBoostHappy; }
    double popularityBoostSad() const { return _vars.popularityBoostSad; }

    const Copy& xmlCopy() const { return _xmlCopy; }
    const Copy& xmlCopy_EN() const { return _xmlCopy_EN; }
    const Copy& xmlCopy_IT() const { return _xmlCopy_IT; }
    void setXML(const Copy& copy) { _xmlCopy = copy; }
    void setXML_EN(const Copy& copy) { _xmlCopy_EN = copy; }
    void setXML_IT(const Copy& copy) { _xmlCopy_IT = copy; }

    // The day cycle: startGame, then makePayments, endDay and startNewDay for each day. After the last day
    // finalReport takes the place of startNewDay, and endGame follows.

    /// Continues the saved game, or else begins a new one.
    void startGame();
    void resetGame();
    void startNewDay();
    /// Pays today's promotions, rent and wages. Returns false, with nothing paid, after `signal_onRefusal`.
    bool makePayments();
    /// Bins what has spoiled, banks the takings, fills in the balance sheet and sends the staff home.
    void endDay();
    /// Opens the closing day, which never trades.
    void finalReport();
    /// Closes the closing day and saves the game as complete.
    void endGame();

    /// True while `startGame` runs.
    bool isFirstRun() const { return _isFirstRun; }
    int level() const { return _level; }
    /// Raises the level as far as a day with that EBIT deserves. True if it rose.
    bool levelup(double ebit);

    bool isComplete = false;
    /// The position of today's story in the copy.
    int newsEventID = -1;

    // The primary place: the one whose street is shown. Null, or -1, when nothing is rented.

    SimulationData* primarySimulation() const { return _primarySimulation; }
    SimulationData* getCurrentSimulationData() const { return _primarySimulation; }
    int primarySimulationIndex() const { return getSimulationDataIndex(currentDay(), _primarySimulation); }
    void setPrimarySimulation(int index) { _primarySimulation = &todayAt(index); }

    // Pause and speed.

    bool isPaused() const { return GameClocks::isPaused; }
    double timeScale() const { return GameClocks::timeScale; }
    void togglePause(bool isPaused);
    /// Holds the day still, as the marketing mixer does while it is open; the release gives back the pause
    /// that the player had before.
    void holdPause(bool isHeld);
    bool isPauseHeld() const { return _pauseBeforeHold.has_value(); }
    void toggleTimeScale();
    void resetTimeScale();

    // Money and purchases. Places, staff and promotions are only chosen here; `makePayments` pays for them.

    double balance() const { return _balance; }
    /// Tests nothing but the amount's sign, and raises no signal. Both return the new balance.
    double spendBalance(double amount);
    double giveBalance(double amount);

    /// False when the place is rented already or the slot is not free.
    bool rentLocation(const std::string& place, int slot);
    bool endRentLocation(int slot);
    void hireStaff(const StaffData& staff, bool hire);
    void buyPromotionAll(const std::string& promotion, bool isBought = true);
    void buyPromotion(int index, const std::string& promotion, bool isBought);
    /// What the promotions chosen in the place's mixer and not yet in effect cost.
    double pendingPromotionsCost(int index) const;
    bool canPayPendingPromotions(int index) const;
    /// The place's mixer closing: pays at once for the promotions chosen there and puts every promotion
    /// bought for the place into effect. False, with nothing paid or changed, when the cash does not cover
    /// them.
    bool payAndRedeemPromotions(int index);
    /// Pays at once. False when the cash would not also cover today's rent and restocking whatever has run
    /// low.
    bool buyUpgrade(const std::string& upgrade);
    /// What an upgrade leaves for restocking: a step of the stock panel, at the price last quoted, of every
    /// item held below one.
    double restockingReserve() const;
    /// What a purchase must leave in the till: the rent of the places rented now, so that the day can open.
    double cashToKeep() const;
    /// Whether a purchase of this much leaves `cashToKeep`.
    bool canSpend(double amount) const;
    /// What the stock panel would charge for what today's places lack to open: a tub of the recipe at each,
    /// and a cone.
    double lackingStockCost() const;
    /// Whether the cash still covers some day: the cheapest place's rent, and whatever the stock lacks for
    /// one tub of the leanest recipe and a cone, bought as the stock panel sells it. Stock is never sold
    /// back.
    bool canOpenAnywhere() const;

    bool hasStaff(const std::string& staff) const { return _vars.staffDict.at(staff).purchased; }
    bool hasAdvertising(const std::string& promotion) const {
        return _vars.promotionDict.at(promotion).purchased;
    }
    bool hasUpgrade(const std::string& upgrade) const { return _vars.upgradesDict.at(upgrade).purchased; }

    double upgradedPopularity() const { return Multipliers::of(_vars).popularity; }
    double upgradedQueueLength() const { return Multipliers::of(_vars).queueLength; }
    double upgradedQueueTime() const { return Multipliers::of(_vars).queueTime; }
    // In whole seconds.
    int calculateServeTime() const;
    int calculatePayTime() const;
    int calculateMakeTubTime() const;

    // Stock.

    /// Pays whether or not the cash is there.
    void buyStock(const std::string& item, int quantity);
    /// Quotes the item's unit price for that quantity and announces the total.
    void calculateStock(const std::string& item, int quantity);
    double calculateUnitCost(const std::string& item, int quantity) const;
    double calculateBulkDiscount(const std::string& item, int quantity) const;
    /// The caller has seen that the ingredients are there.
    void makeTub(int index);
    /// Returns the cones left.
    int useCones(int count = 1);

    // The product. An "All" setter changes every place of today and, if there is one, the days to come. It
    // keeps to what the product panel can set: it refuses, with nothing changed, a change that would take the
    // product further beyond those bounds.

    const Product& globalProduct() const { return _product; }
    double globalConePrice() const { return _product.conePrice; }
    int globalRecipeMilk() const { return _product.recipeMilk; }
    int globalRecipeEggs() const { return _product.recipeEggs; }
    int globalRecipeFlavour() const { return _product.recipeFlavour; }
    int conePerTubMax() const;
    /// The most units in a tub: what the product panel allows, or the settings' starting recipe if richer.
    int richestRecipe() const;

    int getRecipeTotal(int index) const { return todayAt(index).recipeTotal(); }
    int getRecipeQuality(int index) const { return todayAt(index).recipeQuality(); }
    void setRecipeQuality(int index, int quality) { todayAt(index).stepToQuality(quality); }
    void setRecipeMix(int index, std::string_view item, int amount);
    bool setRecipeMixAll(std::string_view item, int amount);
    double getConePrice(int day, int index) const { return getSimulationData(day, index).conePrice; }
    void setConePrice(int index, double price);
    bool setConePriceAll(double price);
    void setConesPerTub(int index, int cones);
    bool setConesPerTubAll(int cones);

    // At the average cost of the stock now, whatever the day.
    double calculateCostPerTub(int day, int index) const { return tubCost(getSimulationData(day, index)); }
    double calculateCostPerIceCream(int day, int index) const;
    double calculateProfitPerIceCream(int day, int index) const;
    double calculateProfitPerTub(int index) const;

    // Demand, as `SimulationData` works it out.

    bool checkOvercharging(int index) const;
    double calculatePopularity(int day, int index) const;
    double calculateBonusPopularity(int day, int index) const;
    double calculateLocationPopularity(int day, int index) const;
    int calculatePeopleMax(int day, int index) const;
    void accumlatePopularity(int index, double amount) { todayAt(index).accumlatePopularity(amount); }

    // Saving. A damaged save is kept aside, reported, and counts as none.

    static std::string storeName();
    /// The file that holds the store.
    static std::filesystem::path saveFile();
    SavedGame snapshot() const;
    /// On failure the old file stays whole, `signal_onSaveFailed` is raised the first time, and the next save
    /// point tries again.
    void saveGame();
    /// Whether the last save failed.
    bool isSaveFailing() const { return _isSaveFailing; }
    /// True when a game was restored.
    bool loadGame();
    /// Whether the save holds a game that was played to its end.
    bool hasCompletedSave();
    /// Empties the store, the sound setting included.
    void clearGame();
    /// Whether the global volume is on. It reaches the device with the next save, or when the app closes.
    void saveSettings();
    bool loadSettings();

private:
    void openFirstDay();
    void openNextDay();
    void rentCampus();
    /// Rents yesterday's places again; the one at `primaryIndex`, or else the first, becomes primary.
    void renewRentals(int primaryIndex);
    SimulationData& addRecord(PlaceData& place, int slot);
    void dismissStaffAndPromotions();
    void quoteStockPrices();
    void applyNews();
    std::optional<Refusal> findRefusal() const;
    double promotionsDue() const;
    double wagesDue() const;
    /// What the stock lacks for these tubs of the product and a cone, bought in the stock panel's steps.
    double toppingUpCost(const Product& product, int tubs) const;
    void changeEveryProduct(const std::function<void(Product&)>& change);
    std::optional<SavedGame> readSave();
    void restore(SavedGame game);

    GameVars _vars;
    Copy _xmlCopy;
    Copy _xmlCopy_EN;
    Copy _xmlCopy_IT;

    bool _isFirstRun = false;
    int _level = 0;
    double _balance = 0;
    double _shareCapital = 0;
    Product _product;
    /// One of today's records, or null.
    SimulationData* _primarySimulation = nullptr;
    int _lastPrimarySimulationIndex = -1;
    /// The player's own pause while the day is held.
    std::optional<bool> _pauseBeforeHold;
    /// The last save failed, and the player has been told.
    bool _isSaveFailing = false;
};

} // namespace brenlow
