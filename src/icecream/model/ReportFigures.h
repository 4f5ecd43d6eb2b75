/*
 * Builds the accounts in steps: one place on one day, then all places of a day, then a run of
 * days. The calculate methods each pick one figure from such a sum, and nothing is cached, so each
 * call walks the journal again. Balance sheet figures take another path: they read the row stored
 * for a day, and a month uses a single row rather than a sum.
 */
#pragma once

#include "icecream/model/Accounts.h"
#include "icecream/model/Journal.h"

namespace brenlow {

/// Every figure of the reports, worked out from the journal on demand. Months, totals and bests cover the
/// closed days only, never today.
class ReportFigures : public Journal {
public:
    // The base of the sums below: a change in how one place's accounts are made up reaches the
    // day, month and game figures alike.
    Accounts accountsOf(int day, int index) const { return Accounts::of(getSimulationData(day, index)); }
    // A day without places gives empty accounts.
    Accounts accountsOfDay(int day) const;
    Accounts accountsOfMonth(int month) const;
    // Starts at day 0 and ends before currentDay(), the open day.
    Accounts accountsOfGame() const { return accountsBetween(0, currentDay()); }
    /// The row of the month's last closed day; all zero when it has none.
    BalanceData balanceOfMonth(int month) const;

    // The earliest wins a tie. The best day is -1 until one has closed; the running month always takes part.
    int calculateBestDayByProfit() const;
    // Months count from 0, so a result of 0 is the first month and not a sign of failure.
    int calculateBestMonthByProfit() const;
    int calculateBestMonthByAssets() const;

    // One place on one day.
    double calculateRevenue(int day, int index) const { return accountsOf(day, index).revenue; }
    double calculateStockUsed(int day, int index) const { return accountsOf(day, index).stockUsed; }
    double calculateStockWasted(int day, int index) const { return accountsOf(day, index).stockWasted; }
    double calculateStockCost(int day, int index) const { return accountsOf(day, index).stockCost(); }
    double calculateConesSold(int day, int index) const { return accountsOf(day, index).conesSold; }
    double calculateProfitLoss(int day, int index) const { return accountsOf(day, index).profitLoss(); }
    // Ratios are taken from the accounts, not added up, so this one must not be summed over places
    // or days. The day and month versions below work from summed accounts instead.
    double calculateOperatingMargin(int day, int index) const {
        return accountsOf(day, index).operatingMargin();
    }
    double calculateRentCosts(int day, int index) const { return accountsOf(day, index).rent; }
    double calculateStaffCosts(int day, int index) const { return accountsOf(day, index).staff; }
    double calculateMarketingCosts(int day, int index) const { return accountsOf(day, index).marketing; }
    double calculateOverheads(int day, int index) const { return accountsOf(day, index).overheads(); }
    double calculateEBIT(int day, int index) const { return accountsOf(day, index).ebit(); }

    // One day.
    double calculateRevenueAll(int day) const { return accountsOfDay(day).revenue; }
    double calculateStockUsedAll(int day) const { return accountsOfDay(day).stockUsed; }
    double calculateStockWastedAll(int day) const { return accountsOfDay(day).stockWasted; }
    double calculateStockCostAll(int day) const { return accountsOfDay(day).stockCost(); }
    double calculateConesSoldAll(int day) const { return accountsOfDay(day).conesSold; }
    double calculateProfitLossAll(int day) const { return accountsOfDay(day).profitLoss(); }
    // Taken from the day's summed accounts, not averaged over the places. For a margin of profit
    // over revenue, profits of 10 on 100 and 90 on 300 give 25%, where averaging 10% and 30% would
    // give 20%.
    double calculateOperatingMarginAll(int day) const { return accountsOfDay(day).operatingMargin(); }
    double calculateRentCostsAll(int day) const { return accountsOfDay(day).rent; }
    double calculateStaffCostsAll(int day) const { return accountsOfDay(day).staff; }
    double calculateMarketingCostsAll(int day) const { return accountsOfDay(day).marketing; }
    double calculateOverheadsAll(int day) const { return accountsOfDay(day).overheads(); }
    // bestOf receives this through a member pointer, so it has to stay a const method from one int
    // to a double. The same holds for calculateEBITMonth and calculateTotalAssetsMonth.
    double calculateEBITAll(int day) const { return accountsOfDay(day).ebit(); }
    // Comes from the stored balance row, unlike its neighbours, which add up the places' accounts.
    double calculateTotalAssetsAll(int day) const { return getBalanceData(day).totalAssets(); }

    // One month.
    double calculateRevenueMonth(int month) const { return accountsOfMonth(month).revenue; }
    double calculateStockUsedMonth(int month) const { return accountsOfMonth(month).stockUsed; }
    double calculateStockWastedMonth(int month) const { return accountsOfMonth(month).stockWasted; }
    double calculateStockCostMonth(int month) const { return accountsOfMonth(month).stockCost(); }
    double calculateProfitLossMonth(int month) const { return accountsOfMonth(month).profitLoss(); }
    double calculateOperatingMarginMonth(int month) const { return accountsOfMonth(month).operatingMargin(); }
    double calculateRentCostsMonth(int month) const { return accountsOfMonth(month).rent; }
    double calculateStaffCostsMonth(int month) const { return accountsOfMonth(month).staff; }
    double calculateMarketingCostsMonth(int month) const { return accountsOfMonth(month).marketing; }
    double calculateOverheadsMonth(int month) const { return accountsOfMonth(month).overheads(); }
    double calculateEBITMonth(int month) const { return accountsOfMonth(month).ebit(); }

    // The balance sheet of one month.
    double calculateAvailableCash(int month) const { return balanceOfMonth(month).cash; }
    double calculateStockValue(int month) const { return balanceOfMonth(month).stockValue; }
    double calculateEquipmentValue(int month) const { return balanceOfMonth(month).equipmentValue; }
    double calculateTotalAssetsMonth(int month) const { return balanceOfMonth(month).totalAssets(); }
    double calculateShareCapital(int month) const { return balanceOfMonth(month).shareCapital; }
    // Capital from the month's last closed row plus the earnings of that month's closed days. A
    // capital of 500 and earnings of 120 give 620.
    double calculateTotalEquity(int month) const {
        return calculateShareCapital(month) + calculateEBITMonth(month);
    }

    // The whole game.
    double calculateProfitLossTotal() const { return accountsOfGame().profitLoss(); }
    double calculateEBITTotal() const { return accountsOfGame().ebit(); }

private:
    /// From `firstDay` up to, but not including, `endDay`.
    Accounts accountsBetween(int firstDay, int endDay) const;
    /// The day after the month's last closed one.
    int endOfMonth(int month) const;
    // Tries periods 0 to count - 1 and returns -1 when count is 0. The figure is worked out again
    // for both sides of each comparison, so it must give the same answer each time.
    int bestOf(int count, double (ReportFigures::*figure)(int) const) const;
};

} // namespace brenlow
