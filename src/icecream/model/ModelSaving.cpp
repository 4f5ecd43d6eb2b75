// The game and the sound setting in the local store.

#include "icecream/model/Model.h"

#include "icecream/model/DailyDraws.h"
#include "icecream/model/SavedGame.h"
#include "icecream/model/data/SavedValue.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

namespace brenlow {

namespace {

constexpr char kSaveEntry[] = "save";
constexpr char kSettingsEntry[] = "settings";
constexpr char kSoundKey[] = "sound";

LocalStore& store() {
    return runtime().store(Model::storeName());
}

} // namespace

// The data version is part of the name, so raising it makes the game use a different store and
// leaves entries under the old name unread.
std::string Model::storeName() {
    return concat("brenlow2_data_", G::SAVE_DATA_VERSION);
}

std::filesystem::path Model::saveFile() {
    return store().file();
}

// Copies the state as it stands at the start of the open day. The last element of _days is that
// open day and is left out, so _days must not be empty. A negative news event becomes an absent
// one.
SavedGame Model::snapshot() const {
    SavedGame game{.isComplete = isComplete,
                   .shareCapital = _shareCapital,
                   .balance = _balance,
                   .level = _level,
                   .shelves = _shelves,
                   .product = _product,
                   .primarySimulationIndex = primarySimulationIndex(),
                   .newsEventID = newsEventID >= 0 ? std::optional(newsEventID) : std::nullopt,
                   .closedDays = {_days.begin(), _days.end() - 1},
                   .places = std::vector<SavedGame::Place>(rowCount(_vars.placeDict)),
                   .ownedUpgrades = std::vector<bool>(rowCount(_vars.upgradesDict))};
    // Ids serve directly as vector positions, here and in restore, so each must be unique and
    // below the number of rows.
    for (const auto& [name, place] : _vars.placeDict)
        game.places[place.id] = {place.weather, place.popularityAdded};
    for (const auto& [name, upgrade] : _vars.upgradesDict)
        game.ownedUpgrades[upgrade.id] = upgrade.purchased;
    return game;
}

void Model::restore(SavedGame game) {
    isComplete = game.isComplete;
    _balance = game.balance;
    _level = game.level;
    _shelves = game.shelves;
    _product = game.product;
    for (auto& [name, place] : _vars.placeDict) {
        place.weather = game.places[place.id].weather;
        place.popularityAdded = game.places[place.id].popularityAdded;
    }
    for (auto& [name, upgrade] : _vars.upgradesDict)
        upgrade.purchased = game.ownedUpgrades[upgrade.id];

    _days = std::move(game.closedDays);
    // Adds the new open day after the closed ones. This must precede the lines below, which work
    // on today() and currentDay().
    _days.emplace_back();
    // On the first day of a month the capital is the balance of that moment; on other days the
    // saved figure carries on. Days count from 0, so day 0 also takes the balance.
    _shareCapital = currentDay() % kDaysInMonth == 0 ? _balance : game.shareCapital;
    today().balance.shareCapital = _shareCapital;
    // Day 0 has no earlier day whose rentals could be renewed, so it begins with the campus
    // instead.
    if (currentDay() == 0)
        rentCampus();
    else
        renewRentals(game.primarySimulationIndex);
    newsEventID = game.newsEventID ? *game.newsEventID : drawNews(_vars);
}

void Model::saveGame() {
    if (!G::SAVING_ENABLED)
        return;
    const SavedGame game = snapshot();
    game.report("SAVE");
    store().set(kSaveEntry, game.toObject());
    // The old file stays whole, and the next save point tries again.
    const bool isSaved = store().commit();
    // Signals the first failure of a run, not each one. Failing twice, succeeding and failing
    // again sends two signals, because a success resets the flag.
    if (!isSaved && !_isSaveFailing)
        signal_onSaveFailed.dispatch();
    _isSaveFailing = !isSaved;
}

bool Model::loadGame() {
    if (G::LOADING_ENABLED && G::FORCE_CLEAR_SAVE_DATA)
        clearGame();
    // Reading comes before asking for a file kept aside, since the read itself may find damage and
    // put the file there.
    auto game = readSave();
    // Found now, or by an earlier look at the store.
    if (const auto aside = store().takeKeptAside())
        signal_onSaveDamaged.dispatch(aside->filename().string());
    if (!game)
        return false;
    // Passes a copy, because restore moves the days out of its argument and the report below still
    // needs them.
    restore(*game);
    game->report("LOAD");
    return true;
}

// Goes through the full read, so a damaged save is set aside here too; the player hears of it at
// the next loadGame.
bool Model::hasCompletedSave() {
    const auto game = readSave();
    return game && game->isComplete;
}

std::optional<SavedGame> Model::readSave() {
    const Json* object = G::LOADING_ENABLED ? store().get(kSaveEntry) : nullptr;
    if (!object)
        return std::nullopt;
    try {
        return SavedGame::dataFromObject(*object, _vars);
    } catch (const DamagedSave& damage) {
        // Kept aside before the entry is erased, so the damaged data is not lost. Erasing it means
        // the next read finds no save instead of failing again.
        store().keepAside(damage.what());
        store().erase(kSaveEntry);
        store().commit();
        return std::nullopt;
    }
}

void Model::clearGame() {
    store().clear();
}

void Model::saveSettings() {
    if (!G::SAVING_ENABLED)
        return;
    // Just on or off is stored: a volume of 0.4 is saved as on and comes back as 1.
    const bool isOn = Mixer::inst().volume() > 0;
    store().set(kSettingsEntry, {{kSoundKey, isOn}});
    trace("[MODEL] SOUND: ", isOn);
}

bool Model::loadSettings() {
    const Json* settings = G::LOADING_ENABLED ? store().get(kSettingsEntry) : nullptr;
    // A missing or non-boolean setting returns false and leaves the mixer's volume alone.
    if (!settings || !settings->contains(kSoundKey) || !settings->at(kSoundKey).is_boolean())
        return false;
    const bool isOn = settings->at(kSoundKey);
    Mixer::inst().setVolume(isOn ? 1 : 0);
    trace("[MODEL] SOUND: ", isOn);
    return true;
}

} // namespace brenlow
