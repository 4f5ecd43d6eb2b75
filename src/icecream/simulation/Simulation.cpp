/*
 * Runs one stall's day as two chains of timeouts that write to one record. The arrivals chain
 * creates walkers, who report by signal when they join the queue, give up or walk off. The
 * seller's chain starts when somebody joins while the seller is idle, goes through serving and
 * payment to the sale, and then serves the next, makes a tub or rests until the next join.
 * `_seller` keeps that second chain single. `_queue` holds plain pointers to walkers that
 * `_customers` owns, so a walker has to leave the queue before the list lets go of him.
 */
#include "icecream/simulation/Simulation.h"

#include "icecream/model/Model.h"
#include "icecream/model/data/Money.h"
#include "platform/core/Text.h"
#include "zq/maths/Math2.h"

namespace brenlow {

namespace {

constexpr int kFewestStartingWalkers = 5;
constexpr int kMostStartingWalkers = 8;
/// From this popularity on, everybody who comes by wants an ice cream.
constexpr double kIrresistible = 0.9;
/// From this popularity on, everybody is pleased, whatever they were sold.
constexpr double kBeloved = 1.2;
/// How many of the arrivals that buy nothing are seen walking past.
constexpr double kPasserByChance = 0.75;
/// After a sale the queue shuffles forward one by one.
constexpr int kFramesBetweenMovingUp = 5;
/// One customer in this many speaks, with one of that many takes.
constexpr int kVoiceRarity = 5;
constexpr int kVoiceTakes = 3;

double chance() {
    return runtime().random().next();
}

// Gates the coin sound and the voices; the sound of a new tub plays at any speed.
bool isNormalSpeed() {
    return GameClocks::timeScale == 1;
}

} // namespace

Simulation::Simulation(SimulationData& data, StageSize stage)
    : _model(Model::inst()), _data(data), _stage(stage) {}

void Simulation::start() {
    if (recordIndex() < 0)
        throw std::logic_error("Simulation data does not exist.");
    // The first tub skips `makeTub`, so it takes no time and the seller opens idle. Without the
    // ingredients the stall opens with no tub, and whoever tries to join is turned away.
    if (canMakeTub())
        prepareTub();
    _data.putPromotionsIntoEffect();
    _data.staffCost += purchasedCost(_model.vars().staffDict);
    _data.marketingCost += purchasedCost(_model.vars().promotionDict);

    // The draw runs from 1 to 4, so 0 to 3 extra walkers join the fixed 5. None of them counts
    // towards `customersServed`, so they use up none of the day's arrivals.
    const int extraWalkers = Math2::randomInt(kMostStartingWalkers - kFewestStartingWalkers + 1) - 1;
    for (int i = 0; i < kFewestStartingWalkers + extraWalkers; ++i)
        createCustomer(Customer::kCustomerTypeStarting);
    startCustomerTimer();
}

void Simulation::update(double dt) {
    // Newest first, and pinned: a walker that reaches an edge leaves the list during its own update.
    for (auto i = _customers.size(); i-- > 0;)
        std::shared_ptr(_customers[i])->update(dt);
}

// The flag makes `processQueue` stop taking buyers and makes a payment that falls due end without
// a sale.
void Simulation::end() {
    signal_venderStart.dispatch();
    _isEndOfDay = true;
}

void Simulation::dispose() {
    expire();
    // The queue's pointers go first, before the walkers they point to are released.
    _queue.clear();
    // The exchange empties the member before the first walker is disposed, so nothing that happens
    // there can change the list being looped over.
    for (const auto& customer : std::exchange(_customers, {}))
        customer->dispose();
    GameClocks::scheduler().unscheduleAllTimeouts();
    removeAllListeners(signal_onCreateCustomer, signal_onDisposeCustomer, signal_venderStart,
                       signal_venderStartServing, signal_venderGiveIce, signal_venderThanks, signal_onUpdate,
                       signal_onStopServing, signal_onStartMaking, signal_onStopMaking, signal_onSound);
}

// At least 1, so that an empty queue never counts as full.
int Simulation::queueMax() const {
    return std::max(1, Math2::toInt(_data.location->queueLength * _model.upgradedQueueLength()));
}

// Place 0 is the head's. Later places run right or left of it, but the offset from the vendor is
// added with the same sign in both directions.
int Simulation::getQueuePosition(int place) const {
    const int spacing = _data.location->queueDir == G::RIGHT ? G::QUEUE_SPACING : -G::QUEUE_SPACING;
    return _data.location->vendorX + G::QUEUE_OFFSET + spacing * place;
}

std::shared_ptr<Customer> Simulation::getCustomer(int id) const {
    const auto found = std::ranges::find(_customers, id, &Customer::id);
    return found == _customers.end() ? nullptr : *found;
}

// The street.

void Simulation::startCustomerTimer() {
    schedule(1000.0 * _model.dayDuration() / _data.calculatePeopleMax(), &Simulation::onCustomerTimer);
}

// Makes one arrival and books the next. At the maximum it returns without booking, which ends the
// chain for the day.
void Simulation::onCustomerTimer() {
    if (_data.customersServed >= _data.calculatePeopleMax())
        return;
    // Counts everybody who comes by, including those who buy nothing and those who are not shown.
    ++_data.customersServed;
    // At popularity 0.45 an even draw from 0 to 1 passes half the time. Of the other half three
    // quarters are seen, so about 37 in 100 arrivals walk past and 13 stay invisible. When the
    // place overcharges, nobody comes to buy, and the second draw alone decides.
    const bool wantsOne = chance() * kIrresistible < _data.calculatePopularity();
    if (wantsOne && !_model.checkOvercharging(recordIndex()))
        createCustomer(Customer::kCustomerTypeDefault);
    else if (chance() < kPasserByChance)
        createCustomer(Customer::kCustomerTypePasserBy);
    startCustomerTimer();
}

void Simulation::createCustomer(std::string_view type) {
    const auto customer = std::make_shared<Customer>(*this, _customerID++);
    customer->init(type);
    customer->signal_onJoinQueue.add(this, &Simulation::onCustomerJoinQueue);
    customer->signal_onLeaveQueue.add(this, &Simulation::onCustomerLeaveQueue);
    customer->signal_onWalkComplete.add(this, &Simulation::removeCustomer);
    // The walker is in the list before the signal goes out, so a listener can already find him
    // with `getCustomer`.
    _customers.push_back(customer);
    signal_onCreateCustomer.dispatch(customer);
}

void Simulation::removeCustomer(int id) {
    // This pointer keeps the walker alive after both lists have dropped him, until the listeners
    // have been told.
    const auto customer = requireCustomer(id);
    customer->dispose();
    std::erase(_queue, customer.get());
    std::erase(_customers, customer);
    signal_onDisposeCustomer.dispatch(id);
}

std::shared_ptr<Customer> Simulation::requireCustomer(int id) const {
    auto customer = getCustomer(id);
    if (!customer)
        throw std::logic_error("Character was not found and therefore not removed.");
    return customer;
}

// The queue.

void Simulation::onCustomerJoinQueue(int id) {
    Customer& customer = *requireCustomer(id);
    // With a maximum of 3, places 0 to 2 are filled and the fourth to arrive is turned away. An
    // empty tub alone turns nobody away while the ingredients for another are there.
    if (queueLength() >= queueMax() || !(hasIceCream() || canMakeTub())) {
        queueFull(customer);
        return;
    }
    _queue.push_back(&customer);
    // The queue has grown, so those still on their way need a new target, one place further back.
    aimAtEndOfQueue();
    // A seller who is serving or making a tub comes back to the queue by himself through
    // `processQueue`; starting here as well would run two chains at once.
    if (_seller == Seller::Idle)
        buyIceCream();
}

void Simulation::onCustomerLeaveQueue(int id) {
    Customer& customer = *requireCustomer(id);
    countLostCustomer();
    removeFromQueue(customer, false, Mood::TOO_LONG);
    playVoice(customer, "lostcustomer");
}

void Simulation::removeFromQueue(Customer& leaver, bool hasIceCream, std::string_view mood) {
    // Found before the erase, which closes the gap and loses the place. For somebody not in the
    // queue the erase removes nothing, and the method ends without effect.
    const auto vacated = static_cast<int>(std::ranges::find(_queue, &leaver) - _queue.begin());
    if (std::erase(_queue, &leaver) == 0)
        return;
    leaver.keepMoving(hasIceCream);
    leaver.displayEmotion(mood);
    // Those ahead of the gap stay put. After a sale the new head waits 5 frames, the next 10 and
    // so on; when somebody gives up, all behind him move at once.
    for (int place = vacated; place < queueLength(); ++place) {
        const int frameDelay = hasIceCream ? kFramesBetweenMovingUp * (place + 1) : 0;
        _queue[place]->setDestination(getQueuePosition(place), true, frameDelay);
    }
    aimAtEndOfQueue();
}

void Simulation::aimAtEndOfQueue() {
    for (const auto& customer : _customers)
        if (customer->isCustomer())
            customer->setDestination(getQueuePosition(queueLength()));
}

// Leaves `_queue` alone: the walker either never got in or was taken out by the caller.
void Simulation::queueFull(Customer& customer) {
    playVoice(customer, "lostcustomer");
    customer.keepMoving();
    customer.displayEmotion(Mood::TOO_LONG);
    countLostCustomer();
    signal_onUpdate.dispatch(_data);
}

void Simulation::outOfStockAction() {
    // The queue is empty before the first one is sent off, so listeners to the updates see a
    // length of 0. Each one counts as a lost customer.
    for (Customer* customer : std::exchange(_queue, {}))
        queueFull(*customer);
    signal_venderStart.dispatch();
}

// Somebody lost changes popularity by the same model value as a sad buyer.
void Simulation::countLostCustomer() {
    ++_data.customersQuit;
    _data.accumlatePopularity(_model.popularityBoostSad());
}

// The seller.

void Simulation::processQueue() {
    if (_isEndOfDay || _queue.empty())
        signal_venderThanks.dispatch();
    else if (hasIceCream())
        buyIceCream();
    else
        outOfStockAction();
}

// Needs somebody in the queue, since it takes the front without a check; both callers see to that.
void Simulation::buyIceCream() {
    _queue.front()->reachedVendor();
    _seller = Seller::Serving;
    signal_venderStartServing.dispatch();
    schedule(stepDuration(_model.calculateServeTime()), &Simulation::onServingTimer);
}

// The seller stays `Serving` through the payment, so a walker who joins now just waits.
void Simulation::onServingTimer() {
    signal_venderGiveIce.dispatch();
    schedule(stepDuration(_model.calculatePayTime()), &Simulation::onPayTimer);
}

void Simulation::onPayTimer() {
    if (isNormalSpeed())
        signal_onSound.dispatch("cash_coins");
    // Set before the sale is completed, because that may start the next serving or a new tub and
    // set the state again.
    _seller = Seller::Idle;
    // Stock is checked again because another place may have taken the last cone during the
    // serving. The one being served is then turned away with the rest.
    if (!_isEndOfDay && hasIceCream())
        completeSale();
    else
        outOfStockAction();
    signal_onUpdate.dispatch(_data);
}

void Simulation::completeSale() {
    Customer& buyer = *_queue.front();
    useCones();
    const bool isHappy = isHappyWithIceCream();
    ++(isHappy ? _data.customersHappy : _data.customersSad);
    _data.accumlatePopularity(isHappy ? _model.popularityBoostHappy() : _model.popularityBoostSad());
    playVoice(buyer, isHappy ? "goodsale" : "badsale");
    signal_onStopServing.dispatch();
    // The buyer leaves the queue before the stock is looked at, so running out now does not count
    // him as lost as well.
    removeFromQueue(buyer, true, isHappy ? Mood::HAPPY : Mood::SAD);

    if (_model.stockCones() <= 0)
        outOfStockAction();
    else if (_data.conesPerTubRemaining == 0 && canMakeTub())
        makeTub();
    else
        processQueue();
}

void Simulation::useCones() {
    ++_data.conesSold;
    ++_data.conesUsed;
    --_data.conesPerTubRemaining;
    // The cost is read before the model takes the cone out of stock.
    _data.stockUsed += _model.calculateAverageUnitCost(G::CONE);
    _data.revenue += _data.conePrice;
    _model.useCones();
}

// Good value pleases by itself. Otherwise popularity decides by chance: at 0.6 about half are
// happy, and from 1.2 on all are.
bool Simulation::isHappyWithIceCream() {
    const bool lovesThePlace = _data.calculateLocationPopularity() > chance() * kBeloved;
    const bool isGoodValue = money::isAbove(_data.recipeScore(), _model.calculateProfitPerTub(recordIndex()));
    return isGoodValue || lovesThePlace;
}

bool Simulation::hasIceCream() const {
    return _data.conesPerTubRemaining > 0 && _model.stockCones() > 0;
}

bool Simulation::canMakeTub() const {
    return _model.hasIngredientsFor(_data);
}

// Books a tub and fills the count at once. The cost is read before the model uses up the
// ingredients.
void Simulation::prepareTub() {
    _data.stockUsed += _model.tubCost(_data);
    _model.makeTub(recordIndex());
    _data.eggsUsed += _data.recipeEggs;
    _data.milkUsed += _data.recipeMilk;
    _data.flavourUsed += _data.recipeFlavour;
    _data.resetConesPerTub();
}

void Simulation::makeTub() {
    prepareTub();
    // The count of cones is already full, so walkers may join meanwhile; this state is what holds
    // back the sales until the tub is done.
    _seller = Seller::MakingTub;
    schedule(stepDuration(_model.calculateMakeTubTime()), &Simulation::onMakingTubTimer);
    signal_onStartMaking.dispatch();
}

void Simulation::onMakingTubTimer() {
    signal_onSound.dispatch("newtub_alt");
    // Must come before `processQueue`, which may set `Serving`. If it moves on to a buyer,
    // listeners hear the serving cue before the one that making has stopped.
    _seller = Seller::Idle;
    _data.resetConesPerTub();
    processQueue();
    signal_onStopMaking.dispatch();
}

// Negative when the record is not one of today's. `start` checks this once, and the later callers
// rely on it.
int Simulation::recordIndex() const {
    return _model.getSimulationDataIndex(_model.currentDay(), &_data);
}

// Runs the step once; a step that repeats has to book itself again.
void Simulation::schedule(double milliseconds, void (Simulation::*step)()) {
    GameClocks::scheduler().scheduleTimeout(*this, milliseconds, [this, step] { (this->*step)(); });
}

void Simulation::playVoice(const Customer& customer, std::string_view occasion) {
    if (!isNormalSpeed() || Math2::randomInt(kVoiceRarity) != 1)
        return;
    const char* voice = customer.sex() == Customer::kFemale ? "female" : "man";
    // Gives names such as "goodsale_female02", with takes numbered 01 to 03.
    signal_onSound.dispatch(concat(occasion, "_", voice, "0", Math2::randomInt(kVoiceTakes)));
}

} // namespace brenlow
