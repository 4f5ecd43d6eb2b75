#pragma once

#include "icecream/model/Journal.h"
#include "icecream/model/Stockroom.h"

#include <optional>

namespace brenlow {

/// What is kept of a game between launches. Today's rentals, staff and promotions are not.
struct SavedGame {
    static constexpr int kHighestLevel = 4;

    struct Place {
        const WeatherData* weather = nullptr;
        double popularityAdded = 0;
    };

    Json toObject() const;
    /// Checks the whole object against the settings, and throws `DamagedSave` at the first fault.
    static SavedGame dataFromObject(const Json& object, GameVars& vars);
    /// Lists every field on the debug console, between two lines that begin with `title`.
    void report(std::string_view title) const;

    bool isComplete = false;
    double shareCapital = 0;
    double balance = 0;
    int level = 0;
    Stockroom::Shelves shelves;
    Product product;
    int primarySimulationIndex = -1;
    /// Today's story. A save from before it was kept has none, and the story is drawn again.
    std::optional<int> newsEventID;
    /// The game stands on the day after the last of these.
    std::vector<Journal::Day> closedDays;
    // By row id.
    std::vector<Place> places;
    std::vector<bool> ownedUpgrades;
};

/// The length of a list that is indexed by the records' row ids.
template <class Record>
std::size_t rowCount(const Dictionary<Record>& records) {
    int lastId = -1;
    for (const auto& [name, record] : records)
        lastId = std::max(lastId, record.id);
    return lastId + 1;
}

} // namespace brenlow
