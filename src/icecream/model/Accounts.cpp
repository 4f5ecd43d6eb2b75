/*
 * Takes one record's figures into a plain struct of sums, so that ratios can be worked out from
 * totals.
 */
#include "icecream/model/Accounts.h"

#include "icecream/model/data/SimulationData.h"

namespace brenlow {

Accounts Accounts::of(const SimulationData& record) {
    return {.conesSold = static_cast<double>(record.conesSold),
            .revenue = record.revenue,
            .stockUsed = record.stockUsed,
            .stockWasted = record.stockWasted,
            .rent = record.location->cost,
            .staff = record.staffCost,
            .marketing = record.marketingCost};
}

// Has to cover each field of the struct: one left out would keep the left side's figure in every
// total.
Accounts& Accounts::operator+=(const Accounts& other) {
    conesSold += other.conesSold;
    revenue += other.revenue;
    stockUsed += other.stockUsed;
    stockWasted += other.stockWasted;
    rent += other.rent;
    staff += other.staff;
    marketing += other.marketing;
    return *this;
}

} // namespace brenlow
