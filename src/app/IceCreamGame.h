#pragma once

#include "app/Jukebox.h"
#include "icecream/model/GameClocks.h"
#include "icecream/model/Model.h"
#include "icecream/services/AssetLoader.h"
#include "platform/core/Timers.h"
#include "platform/display/Sprite.h"

namespace brenlow {

class CashCounterScreen;
class DebugScreen;
class NavScreen;
class SimulationScreen;
class Splash;
class TopBarScreen;
class ZqIScreen;

/// The root of the display and the spine of the app: it runs the frame loop and walks the player from screen
/// to screen through the day cycle. It decides nothing about the game; that is the model's.
class IceCreamGame : public Sprite, public GameClocks {
public:
    IceCreamGame();

    /// Shows the splash, loads the assets of that scale and goes on to the title screen.
    void start(const std::shared_ptr<const Bitmap>& logo, double scale);

private:
    /// How far the day has come since it was paid for.
    enum class DayPhase { Planning, Trading, Closing };

    void loadDone();
    void init();
    void onEnterFrame(double passedTime);

    // The title.
    void showFrontPageScreen();
    void onQuit();

    // Between days.
    void showMenuScreen();
    void showTopBar();
    void showCashCounter();
    void showNav();
    void showNews();
    void showReports();
    void showOptions();
    void showScores();
    void showPanel(const std::shared_ptr<ZqIScreen>& panel, std::string_view label);

    // The trading day.
    void showRefusal(Model::Refusal refusal);
    void onStartSimulation();
    void clearMenusBeforeSimulation();
    void showSimulation();
    void onSimulationReady();
    void onAdjustTimeScale();
    void onSimulationExit();
    void onShuttersIn();

    // Closing.
    void showEndofDayReports();
    void onEndDayReportExit();

    /// The app is ending: keeps what Options, Quit would, or the day just closed. When that cannot be saved
    /// and the window can wait, it stays open and asks the player whether to go all the same.
    void onAppClose(Closing& closing);
    /// Saves what a close must keep; false when it could not be saved.
    bool keepBeforeClosing();
    void askToQuitUnsaved();
    /// Runs `action`, which shows a popup, once the screens that are coming are up.
    TimerId whenScreensAreUp(std::function<void()> action);

    AssetLoader _assetLoader;
    Jukebox _jukebox;
    DayPhase _phase = DayPhase::Planning;
    /// The end-of-day panel shows the accounts of a day that the save does not hold yet.
    bool _isDayUnsaved = false;
    /// The news panel that is about to open by itself.
    TimerId _pendingNews = kNoTimer;
    /// The popup that says that the last save failed, about to appear.
    TimerId _pendingSaveFailed = kNoTimer;
    /// The player is being asked whether to quit without saving.
    bool _isAskingToQuit = false;

    // Each is null while it is not shown.
    std::shared_ptr<Splash> _splash;
    std::shared_ptr<TopBarScreen> _topBar;
    std::shared_ptr<CashCounterScreen> _cashCounter;
    std::shared_ptr<NavScreen> _nav;
    std::shared_ptr<SimulationScreen> _simulation;
    std::shared_ptr<DebugScreen> _debugScreen;
};

} // namespace brenlow
