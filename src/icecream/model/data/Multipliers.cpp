/*
 * Adds the effects of the purchased upgrades and staff to factors that start at 1. Effects add up
 * and do not compound: two of 0.1 give 1.2, not 1.21.
 */
#include "icecream/model/data/Multipliers.h"

#include "icecream/model/data/GameVars.h"

namespace brenlow {

Multipliers Multipliers::of(const GameVars& vars) {
    Multipliers sum;
    // Takes the base `ImprovementData`, so both dictionaries share one rule.
    const auto add = [&sum](const ImprovementData& improvement) {
        if (!improvement.purchased)
            return;
        sum.payTime += improvement.timeToPay;
        sum.serveTime += improvement.timeToServe;
        sum.makeTime += improvement.timeToMake;
        sum.popularity += improvement.popularity;
        sum.queueLength += improvement.queueLength;
        sum.queueTime += improvement.queueTime;
    };
    for (const auto& [name, upgrade] : vars.upgradesDict)
        add(upgrade);
    for (const auto& [name, staff] : vars.staffDict)
        add(staff);
    return sum;
}

} // namespace brenlow
