/*
 * Damages a real save and launches on it, first with the model alone and then, for a few that are
 * accepted, with the whole app. Any error reported while loading counts as a refusal, which must
 * leave the damaged text in a file and a fresh game in the model. Both launches get the same text
 * and seed but a folder each, and the first has ended before the second begins.
 */
#include "rough/SaveFuzzer.h"

#include "autoplay/Season.h"
#include "icecream/model/data/BuiltInData.h"
#include "rough/Mutator.h"
#include "rough/WayOn.h"

#include <cmath>

namespace brenlow {

namespace {

/// The app takes far longer than the rules alone, so only one accepted save in this many gets there.
constexpr std::size_t kAppRarity = 8;
constexpr int kReportPages = 4;

/// Mostly the short ones: they have every kind of field, and are read in a fraction of the time.
const std::string& pickSave(const RealSaves& saves, Dice& dice) {
    // The short saves are chosen seven times in eight and the third morning is listed twice, so it
    // serves 7 rounds in 12.
    const std::array shortSaves{&saves.firstMorning, &saves.thirdMorning, &saves.thirdMorning};
    const std::array longSaves{&saves.secondMonth, &saves.lastMorning, &saves.completed};
    return *dice.pick(dice.oneIn(8) ? longSaves : shortSaves);
}

// Looks for the content, byte for byte, under any name with that extension.
bool isKeptAside(const TemporaryFolder& home, const std::string& save) {
    return std::ranges::any_of(listFolder(home.path()), [&save](const std::filesystem::path& file) {
        return file.extension() == ".damaged" && readFile(file) == save;
    });
}

} // namespace

void SaveFuzzer::round(std::uint64_t seed) {
    Dice dice(seed);
    const std::string save = damageJson(pickSave(_saves, dice), dice);
    const bool isAccepted = playByTheRules(save, seed);
    // The two counts show whether the damage is mild enough: if nearly all were refused, little
    // would be played on.
    ++tally[isAccepted ? "saves accepted" : "saves refused"];
    if (isAccepted && dice.oneIn(kAppRarity))
        playInTheApp(save, seed);
}

bool SaveFuzzer::playByTheRules(const std::string& save, std::uint64_t seed) {
    const TemporaryFolder home;
    RealSaves::install(home, save);
    TestRuntime run({.seed = seed, .dataFolder = home.path()});
    Model& model = loadBuiltInData();
    model.loadSettings();
    model.startGame();
    if (!run.errors.empty()) {
        require(isKeptAside(home, save), "A refused save was not kept aside.");
        // A new game stands at day 0 with the starting balance, so any other value must have come
        // from the refused save.
        require(model.currentDay() == 0 && model.balance() == model.vars().startingBalance,
                "Some of a refused save reached the new game.");
        return false;
    }

    Player player;
    // A season that is complete has no day left to play, and a player who cannot finish the day
    // starts no other. Neither is a failure.
    if (!model.isComplete && playDay(run.clock, player, Model::kFastTimeScale)) {
        model.startNewDay();
        ++tally["days played by the rules alone"];
    }
    // An infinity or a NaN in either figure carries through the sum, so one test covers both.
    require(std::isfinite(model.balance() + model.calculateEBITTotal()), "The money is no longer a number.");
    requireNoErrors(run);
    return true;
}

void SaveFuzzer::playInTheApp(const std::string& save, std::uint64_t seed) {
    const TemporaryFolder home;
    RealSaves::install(home, save);
    GameDriver game({.runtime = {.seed = seed, .dataFolder = home.path()}});
    game.reachMenus();
    for (const char* panel : {G::LBL_STORE, G::LBL_PRODUCT, G::LBL_PLACE, G::LBL_STAFF, G::LBL_PROMOTION,
                              G::LBL_UPGRADES, G::LBL_REPORTS}) {
        game.open(panel);
        composeFrame();
    }
    // Looks for the panel before each tap, since "next" can only be opened while the reports are
    // up.
    for (int page = 0; page < kReportPages && game.has("ReportsScreen"); ++page) {
        game.open("next");
        composeFrame();
    }
    findWayOn(game);
    ++tally["saves taken through the app"];
}

} // namespace brenlow
