/*
 * Plays one season with a skilled player and keeps the text of the store's file at five points.
 * The stops must follow the calendar, since the one model only moves forward; a player who goes
 * broke ends it with an exception.
 */
#include "rough/RealSaves.h"

#include "autoplay/SkilledPlayer.h"
#include "icecream/model/data/BuiltInData.h"
#include "rough/Ordeal.h"

namespace brenlow {

RealSaves::RealSaves() {
    TestRuntime run;
    Model& model = loadBuiltInData();
    SkilledPlayer player;
    const auto stored = [] { return readFile(runtime().store(Model::storeName()).file()).value(); };
    // Days count from zero, so playUntil(2) returns what is stored on the third morning.
    const auto playUntil = [&](int day) {
        while (model.currentDay() < day) {
            require(playDay(run.clock, player, Model::kFastTimeScale), "The skilled player went broke.");
            model.startNewDay();
        }
        return stored();
    };

    model.startGame();
    model.saveSettings();
    model.saveGame();
    firstMorning = stored();
    thirdMorning = playUntil(2);
    secondMonth = playUntil(Model::kDaysInMonth);
    lastMorning = playUntil(model.totalDays() - 1);
    require(playSeason(run.clock, player, Model::kFastTimeScale), "The season did not end.");
    completed = stored();
}

void RealSaves::install(const TemporaryFolder& home, std::string_view text) {
    home.write(Model::storeName() + ".json", text);
}

} // namespace brenlow
