#pragma once

#include "icecream/model/data/BalanceData.h"
#include "icecream/model/data/SimulationData.h"

#include <memory>

namespace brenlow {

/// The days of a game, from day 0 to today. A day or an index that does not exist throws.
class Journal {
public:
    static constexpr int kDaysInMonth = 30;

    struct Day {
        /// Keeps the records in slot order. A record stays where it is in memory for as long as it is listed.
        SimulationData& add(SimulationData record);
        SimulationData* inSlot(int slot) const;
        bool has(std::string_view place) const;

        std::vector<std::shared_ptr<SimulationData>> records;
        BalanceData balance;
    };

    /// Counted from 0. The days before it are closed.
    int currentDay() const { return static_cast<int>(_days.size()) - 1; }

    /// A day's records are its rented places, in slot order.
    int getSimulationCount(int day) const { return static_cast<int>(_days.at(day).records.size()); }
    SimulationData& getSimulationData(int day, int index) const { return *_days.at(day).records.at(index); }
    /// -1 when the record is not among that day's.
    int getSimulationDataIndex(int day, const SimulationData* record) const;

    /// Null for an empty slot.
    const PlaceData* getRentedLocation(int day, int slot) const;
    int getRentedLocationCount(int day) const { return getSimulationCount(day); }
    bool isLocationRented(std::string_view place) const { return _days.back().has(place); }

    const BalanceData& getBalanceData(int day) const { return _days.at(day).balance; }

protected:
    Day& today() { return _days.back(); }
    SimulationData& todayAt(int index) const { return getSimulationData(currentDay(), index); }

    /// Never empty: before a game there is a day 0 with nothing in it.
    std::vector<Day> _days = std::vector<Day>(1);
};

} // namespace brenlow
