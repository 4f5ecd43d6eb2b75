/*
 * Gives each rules test a started game on fixed settings, with helpers to close a day, set the
 * cash and reach the current day's record. The constructor hands kSettings to the one shared Model
 * before starting the game, because a new game takes its starting values from them.
 */
#pragma once

#include "harness/TestRuntime.h"
#include "icecream/model/Model.h"

#include <gmock/gmock.h>

namespace brenlow {

/// A game on small settings of its own, so that tuning the economy breaks no test of the rules.
class RulesTest : public testing::Test, public TestRuntime {
protected:
    // Blank lines separate the sections. Some tests replace rows of this text by regular
    // expression, and a pattern that no longer matches changes nothing and raises no error, so
    // edit the rows together with those patterns.
    static constexpr char kSettings[] = R"(total_days,40
day_duration,60
starting_balance,100
starting_cone_price,4
starting_cones_per_tub,5
starting_recipe_milk,3
starting_recipe_eggs,3
starting_recipe_flavour,3
max_price,8
max_cones_per_tub,10
time_to_serve_customer,10
time_to_pay_customer,1
time_to_make_icecreams,1
popularity_boost_happy,0.01
popularity_boost_sad,-0.02

location
corvessi,10,60,2,1,1,0,0,,60,0,right,0
paris,20,60,2,1,0.5,1,0,,60,0,left,1

upgrades
super_fridge,90,0,-0.1,0,0,0,0,0,,0

staff
cashier,5,0,-0.2,0,0,0,0,0,,0

advertising
posters,30,0.5,0,,0

stock
milk,1,0.9,0.8,0.5,0,0,5,0,
eggs,2.5,2,2,2,0,0,5,1,
flavour,1,1,1,1,0,0,10,2,
cones,1,1,1,1,0,0,10,3,

weather
sun,1
cloud,1
rain,1
snow,1

news
event_0,1,0,0,0
event_1,1,0,0,0)";

    RulesTest() {
        model.setVars(kSettings);
        model.startGame();
    }

    void nextDay() {
        model.endDay();
        model.startNewDay();
    }

    /// Exactly this much.
    void setCash(double cash) {
        // Brings the balance to zero from either side, as it may also be negative.
        if (model.balance() > 0)
            model.spendBalance(model.balance());
        else
            model.giveBalance(-model.balance());
        model.giveBalance(cash);
    }

    // Looks up the current day at each call, so after nextDay() it yields the new day's record.
    SimulationData& record(int index = 0) { return model.getSimulationData(model.currentDay(), index); }
    const StaffData& cashier() { return model.vars().staffDict.at(G::STAFF_CASHIER); }

    Model& model = Model::inst();
};

} // namespace brenlow
