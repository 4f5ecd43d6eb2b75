#pragma once

namespace brenlow {

class SimulationData;

/// The profit-and-loss figures of a place's day, or of any number of them added up.
struct Accounts {
    static Accounts of(const SimulationData& record);
    Accounts& operator+=(const Accounts& other);

    double stockCost() const { return stockUsed + stockWasted; }
    double profitLoss() const { return revenue - stockCost(); }
    /// A ratio. Not finite when no stock was spent.
    double operatingMargin() const { return profitLoss() / stockCost(); }
    double overheads() const { return staff + rent + marketing; }
    double ebit() const { return profitLoss() - overheads(); }

    double conesSold = 0;
    double revenue = 0;
    double stockUsed = 0;
    double stockWasted = 0;
    double rent = 0;
    double staff = 0;
    double marketing = 0;
};

} // namespace brenlow
