#include "harness/GameDriver.h"
#include "icecream/screens/frame/PopupScreen.h"
#include "platform/core/Files.h"

#include <gmock/gmock.h>

namespace brenlow {
namespace {

using namespace testing;

bool isDeviceFull = false;

bool syncUnlessFull(const std::filesystem::path&) {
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
    EXPECT_EQ(savedFile(), morning);

    isDeviceFull = false;
    playDay();
    EXPECT_EQ(model().currentDay(), 4);
    EXPECT_THAT(savedFile(), HasSubstr("\"currentDay\":4"));
    isDeviceFull = true;
    playDay();
    settle();
    EXPECT_EQ(popupShown(), PopupScreen::kSaveFailed);
}

TEST(SavingTheFirstMorning, AFailedSaveIsToldOverTheFirstMenus) {
    isDeviceFull = true;
    GameDriver game({.runtime = {.syncToDisk = syncUnlessFull}});
    game.reachMenus();
    game.settle();
    const auto popups = GameDriver::all<PopupScreen>();
    isDeviceFull = false;
    ASSERT_EQ(popups.size(), 1U);
    EXPECT_EQ(popups.front()->id(), PopupScreen::kSaveFailed);
}

} // namespace
} // namespace brenlow
