#pragma once

#include "icecream/simulation/Customer.h"

#include <string>

namespace brenlow {

class Model;
class SimulationData;

/// The logical stage, which is how long and where the street is.
struct StageSize {
    int width = 480;
    int height = 320;
};

/// The milliseconds that a step of the day takes: nothing is done in less than a second.
inline double stepDuration(double seconds) {
    return std::max(1.0, seconds) * 1000;
}

/// The trading day of one rented place: arrivals, the queue, and the seller's round of serving, taking
/// payment and making tubs. It writes the place's record, takes from the stock that all places share, and
/// draws nothing.
class Simulation : public Owner {
public:
    explicit Simulation(SimulationData& data, StageSize stage = {});

    /// Prepares the first tub, books staff and promotions and fills the street. Throws a `std::logic_error`
    /// when the record is not one of today's.
    void start();
    /// Moves the walkers by `dt` seconds of game time. Everything else runs on the scheduler.
    void update(double dt);
    /// No sale completes from now on; the walkers walk on.
    void end();
    /// Also clears the whole scheduler, the other places' timeouts included.
    void dispose();

    SimulationData& data() const { return _data; }
    StageSize stage() const { return _stage; }
    int queueLength() const { return static_cast<int>(_queue.size()); }
    int queueMax() const;
    /// The x of a place in the queue. While the queue is full, walkers aim at the place after its last.
    int getQueuePosition(int place) const;
    /// Null when there is no such walker.
    std::shared_ptr<Customer> getCustomer(int id) const;

    Signal<const std::shared_ptr<Customer>&> signal_onCreateCustomer;
    /// Carries the walker's id.
    Signal<int> signal_onDisposeCustomer;

    // The stall's cues.
    Signal<> signal_venderStart;
    Signal<> signal_venderStartServing;
    Signal<> signal_venderGiveIce;
    Signal<> signal_venderThanks;

    /// After every payment, and every walker turned away.
    Signal<SimulationData&> signal_onUpdate;
    Signal<> signal_onStopServing;
    Signal<> signal_onStartMaking;
    Signal<> signal_onStopMaking;
    /// The name of a sound to play now.
    Signal<const std::string&> signal_onSound;

private:
    enum class Seller { Idle, Serving, MakingTub };

    // The street.
    void startCustomerTimer();
    void onCustomerTimer();
    void createCustomer(std::string_view type);
    void removeCustomer(int id);
    std::shared_ptr<Customer> requireCustomer(int id) const;

    // The queue.
    void onCustomerJoinQueue(int id);
    void onCustomerLeaveQueue(int id);
    void removeFromQueue(Customer& leaver, bool hasIceCream, std::string_view mood);
    void aimAtEndOfQueue();
    void queueFull(Customer& customer);
    void outOfStockAction();
    void countLostCustomer();

    // The seller.
    void processQueue();
    void buyIceCream();
    void onServingTimer();
    void onPayTimer();
    void completeSale();
    void useCones();
    bool isHappyWithIceCream();
    bool hasIceCream() const;
    bool canMakeTub() const;
    void prepareTub();
    void makeTub();
    void onMakingTubTimer();

    int recordIndex() const;
    void schedule(double milliseconds, void (Simulation::*step)());
    void playVoice(const Customer& customer, std::string_view occasion);

    Model& _model;
    SimulationData& _data;
    StageSize _stage;
    /// Oldest first.
    std::vector<std::shared_ptr<Customer>> _customers;
    /// The head, who is being served, first. Each is one of `_customers`.
    std::vector<Customer*> _queue;
    int _customerID = 0;
    Seller _seller = Seller::Idle;
    bool _isEndOfDay = false;
};

} // namespace brenlow
