/*
 * Adds up accounts over places and days, and finds the period with the highest figure. Month sums
 * run through accountsBetween, with endOfMonth capping the range at currentDay() so that the open
 * day stays out. The searches for a best day or month share bestOf and differ in the figure and
 * the number of periods they pass.
 */
#include "icecream/model/ReportFigures.h"
#include "icecream/model/data/Money.h"

#include <algorithm>

namespace brenlow {

Accounts ReportFigures::accountsOfDay(int day) const {
    Accounts sum;
    for (int index = 0; index < getSimulationCount(day); ++index)
        sum += accountsOf(day, index);
    return sum;
}

Accounts ReportFigures::accountsOfMonth(int month) const {
    // With 30-day months and currentDay() at 45, month 1 covers days 30 to 44. A negative or
    // future month gives an empty range.
    return accountsBetween(std::max(month, 0) * kDaysInMonth, endOfMonth(month));
}

BalanceData ReportFigures::balanceOfMonth(int month) const {
    const bool hasClosedDay = month >= 0 && month * kDaysInMonth < currentDay();
    return hasClosedDay ? getBalanceData(endOfMonth(month) - 1) : BalanceData();
}

int ReportFigures::calculateBestDayByProfit() const {
    return bestOf(currentDay(), &ReportFigures::calculateEBITAll);
}

int ReportFigures::calculateBestMonthByProfit() const {
    return bestOf(currentDay() / kDaysInMonth + 1, &ReportFigures::calculateEBITMonth);
}

int ReportFigures::calculateBestMonthByAssets() const {
    return bestOf(currentDay() / kDaysInMonth + 1, &ReportFigures::calculateTotalAssetsMonth);
}

Accounts ReportFigures::accountsBetween(int firstDay, int endDay) const {
    Accounts sum;
    for (int day = firstDay; day < endDay; ++day)
        sum += accountsOfDay(day);
    return sum;
}

int ReportFigures::endOfMonth(int month) const {
    return std::min((month + 1) * kDaysInMonth, currentDay());
}

int ReportFigures::bestOf(int count, double (ReportFigures::*figure)(int) const) const {
    int best = -1;
    // Requiring a later period to be strictly above the best keeps the earliest on a tie.
    for (int period = 0; period < count; ++period)
        if (best < 0 || money::isAbove((this->*figure)(period), (this->*figure)(best)))
            best = period;
    return best;
}

} // namespace brenlow
