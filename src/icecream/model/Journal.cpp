/*
 * Keeps each day's records sorted by slot and answers lookups by slot, place name or record
 * address.
 */
#include "icecream/model/Journal.h"

#include <algorithm>

namespace brenlow {

SimulationData& Journal::Day::add(SimulationData record) {
    // A record with a slot already listed goes after the earlier one, and `inSlot` then finds the
    // earlier. Inserting shifts only the pointers, so references handed out before stay good.
    const auto after = std::ranges::upper_bound(records, record.slot, {}, &SimulationData::slot);
    return **records.insert(after, std::make_shared<SimulationData>(std::move(record)));
}

SimulationData* Journal::Day::inSlot(int slot) const {
    const auto found = std::ranges::find(records, slot, &SimulationData::slot);
    return found == records.end() ? nullptr : found->get();
}

bool Journal::Day::has(std::string_view place) const {
    return std::ranges::any_of(records,
                               [place](const auto& record) { return record->location->name == place; });
}

int Journal::getSimulationDataIndex(int day, const SimulationData* record) const {
    // Compares addresses, so an equal copy is not found, and null gives -1.
    for (int index = 0; index < getSimulationCount(day); ++index)
        if (&getSimulationData(day, index) == record)
            return index;
    return -1;
}

const PlaceData* Journal::getRentedLocation(int day, int slot) const {
    const SimulationData* record = _days.at(day).inSlot(slot);
    return record ? record->location : nullptr;
}

} // namespace brenlow
