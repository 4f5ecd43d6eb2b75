/*
 * Makes saves fail or damages them, then checks what the player is told and what stays on the
 * disk. The app is given syncUnlessFull as its way to sync, and the flag isDeviceFull decides
 * whether that succeeds, so a test can fill and free the device between two days. Damaged stores
 * are instead written into a folder before the app is launched on it.
 */
#include "harness/GameDriver.h"
#include "icecream/screens/frame/PopupScreen.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "rough/RealSaves.h"

#include <gmock/gmock.h>

namespace brenlow {
namespace {

using namespace testing;

// Shared by the tests of this process, so whoever sets it must clear it, or the saves of later
// tests fail.
bool isDeviceFull = false;

bool syncUnlessFull(const std::filesystem::path&) {
    // The error number supplies the reason: ENOSPC becomes the "No space left on device" that a
    // test looks for among the errors.
    errno = isDeviceFull ? ENOSPC : 0;
    return !isDeviceFull;
}

class Saving : public Test, public GameDriver {
protected:
    Saving() : GameDriver({.runtime = {.syncToDisk = syncUnlessFull}}) { reachMenus(); }
    ~Saving() override { isDeviceFull = false; }

    static std::optional<int> popupShown() {
        const auto popups = all<PopupScreen>();
        return popups.empty() ? std::nullopt : std::optional(popups.front()->id());
    }
    static std::string savedFile() {
        return readFile(runtime().store(Model::storeName()).file()).value_or("");
    }
};

TEST_F(Saving, AFailedSaveIsToldOnceUntilOneSucceedsAndLeavesTheOldSaveWhole) {
    playDay();
    const std::string morning = savedFile();
    isDeviceFull = true;
    playDay();
    settle();
    EXPECT_EQ(popupShown(), PopupScreen::kSaveFailed);
    EXPECT_THAT(errors, Contains(HasSubstr("No space left on device")));
    tap("PopupScreen/CLOSE");
    settle();

    playDay();
    settle();
    EXPECT_EQ(popupShown(), std::nullopt);
    // Two days were played on a full device, yet the file still equals the one saved after the
    // first.
    EXPECT_EQ(savedFile(), morning);

    isDeviceFull = false;
    playDay();
    // One saved day, two unsaved and one saved make 4: failed saves do not hold the game back.
    EXPECT_EQ(model().currentDay(), 4);
    EXPECT_THAT(savedFile(), HasSubstr("\"currentDay\":4"));
    // The success above ended the silence, so a new failure is told again.
    isDeviceFull = true;
    playDay();
    settle();
    EXPECT_EQ(popupShown(), PopupScreen::kSaveFailed);
}

/// What the popups over the first menus say, in the order that they came.
std::vector<std::string> popupsShown() {
    std::vector<std::string> shown;
    for (const PopupScreen* popup : GameDriver::all<PopupScreen>()) {
        std::string text = concat(popup->id(), ':');
        for (const TextField* field : GameDriver::all<TextField>(*popup))
            text += concat(' ', field->text());
        shown.push_back(text);
    }
    return shown;
}

TEST(SavingTheFirstMorning, AFailedSaveIsToldOverTheFirstMenus) {
    // Set before the launch, which the fixture could not do, since its constructor already reaches
    // the menus.
    isDeviceFull = true;
    GameDriver game({.runtime = {.syncToDisk = syncUnlessFull}});
    game.reachMenus();
    game.settle();
    const auto shown = popupsShown();
    // Cleared before the game is destroyed at the end of the test, and before any later test runs.
    isDeviceFull = false;
    EXPECT_THAT(shown, ElementsAre(StartsWith(concat(PopupScreen::kSaveFailed, ':'))));
}

TEST(SavingDamage, PlayOnADamagedSaveSaysOnceWhereItIsKeptAndAFirstLaunchSaysNothing) {
    const auto told =
        ElementsAre(AllOf(StartsWith(concat(PopupScreen::kSaveDamaged, ':')), HasSubstr("could not be read"),
                          HasSubstr(Model::storeName() + ".json.damaged")));
    // Three kinds of damage: JSON cut off midway, no content at all, and valid JSON with text
    // where a number belongs.
    const struct {
        const char* name;
        const char* store;
    } launches[] = {{"garbage", "{\"save\": {\"isComplete\""},
                    {"an empty file", ""},
                    {"an impossible value", R"({"save": {"isComplete": false, "balance": "lots"}})"}};
    for (const auto& [name, store] : launches) {
        SCOPED_TRACE(name);
        const TemporaryFolder home;
        RealSaves::install(home, store);
        // Both launches share one folder: the first reports the damage, the second must find
        // nothing left to report.
        for (const bool isFirst : {true, false}) {
            GameDriver game({.runtime = {.dataFolder = home.path()}});
            game.reachMenus();
            game.settle();
            EXPECT_EQ(game.model().currentDay(), 0);
            if (isFirst)
                EXPECT_THAT(popupsShown(), told);
            else
                EXPECT_THAT(popupsShown(), IsEmpty());
        }
    }
    GameDriver firstLaunch;
    firstLaunch.reachMenus();
    firstLaunch.settle();
    EXPECT_THAT(popupsShown(), IsEmpty());
}

} // namespace
} // namespace brenlow
