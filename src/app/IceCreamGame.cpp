/*
 * Holds the root object that loads the assets behind a splash, sets up the screen groups and then
 * moves between title, menus, trading day and end-of-day accounts. Each step puts up a screen and
 * joins its signals to the next step, while the model's signals bring up the menu frame and the
 * popups. _phase ties the steps together: a paid Start moves it from Planning to Trading, the
 * simulation's exit to Closing, and the closed shutters lead to the accounts and back to Planning.
 * Panels open only in Planning, and an app close uses the same state to choose what must be saved
 * first.
 */
#include "app/IceCreamGame.h"

#include "app/Splash.h"
#include "icecream/model/Model.h"
#include "icecream/screens/day/SimulationScreen.h"
#include "icecream/screens/frame/CashCounterScreen.h"
#include "icecream/screens/frame/CompleteScreen.h"
#include "icecream/screens/frame/NavScreen.h"
#include "icecream/screens/frame/NewsScreen.h"
#include "icecream/screens/frame/OptionsScreen.h"
#include "icecream/screens/frame/PopupScreen.h"
#include "icecream/screens/frame/Refusals.h"
#include "icecream/screens/frame/TopBarScreen.h"
#include "icecream/screens/planning/PlaceScreen.h"
#include "icecream/screens/planning/ProductScreen.h"
#include "icecream/screens/planning/PromotionScreen.h"
#include "icecream/screens/planning/StaffScreen.h"
#include "icecream/screens/planning/StoreScreen.h"
#include "icecream/screens/planning/UpgradesScreen.h"
#include "icecream/screens/reports/EndOfDayReportsScreen.h"
#include "icecream/screens/reports/ReportsScreen.h"
#include "icecream/screens/scores/ScoresScreen.h"
#include "icecream/screens/title/DebugScreen.h"
#include "icecream/screens/title/FrontPageScreen.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Tween.h"
#include "zq/display/screenmanager/ZqScreenManager.h"
#include "zq/display/screenmanager/transitions/ZqColourTransitions.h"
#include "zq/loading/ZqAssetManager.h"

namespace brenlow {

namespace {

constexpr double TRANSITION_DURATION = 1;
constexpr Color kTransitionColour = 0xFFFFFF;

// Milliseconds after the menu frame appears. The first one waits for the title to clear.
constexpr double kFirstNavDelay = 800;
constexpr double kFirstNewsDelay = 1200;
constexpr double kNewsDelay = 400;

constexpr double kMenuFadeSeconds = 0.4;
constexpr double kShutterDelaySeconds = 0.3;

ZqScreenManager& screens() {
    return ZqScreenManager::inst();
}

// Relies on init() having added the group, so nothing that runs before it may call this.
ZqScreenGroup& menus() {
    return *screens().getScreenGroup(GameClocks::GROUP_MENUS);
}

/// Takes a screen down at once, if it is up, and forgets it.
template <class Screen>
void discard(std::shared_ptr<Screen>& screen) {
    // The member is emptied before the screen is removed, so code that runs during the removal
    // already finds it null. A null pointer passes through without effect, which lets callers
    // discard first and build afterwards without a check.
    if (const auto leaving = std::exchange(screen, nullptr))
        screens().removeScreen(*leaving);
}

/// Throws, naming the first thing that is missing, rather than let the game fail halfway through a day.
void requireEssentialAssets() {
    for (const char* atlas :
         {G::ATLAS_SPLASH, G::ATLAS_UI, G::ATLAS_UI_INGAME, G::ATLAS_SELLER, G::ATLAS_CUSTOMERS})
        G::assetManager->requireTextureAtlas(atlas);
    for (const char* font :
         {G::FONT_PROXIMANOVACONB_10, G::FONT_PROXIMANOVACONB_15, G::FONT_PROXIMANOVACONB_18,
          G::FONT_PROXIMANOVACONB_20, G::FONT_PROXIMANOVACONB_N_10, G::FONT_PROXIMANOVACONB_N_18,
          G::FONT_PROXIMANOVACONB_N_20})
        FontRegistry::inst().get(font);
}

} // namespace

IceCreamGame::IceCreamGame() {
    setAlpha(0.999999);
}

void IceCreamGame::start(const std::shared_ptr<const Bitmap>& logo, double scale) {
    G::assetManager = &ZqAssetManager::inst();
    // The scale has to be set before the splash is made, because its texture reads scaleFactor, as
    // does the loader further down.
    G::assetManager->init(scale);
    _splash = add<Splash>(Texture::fromBitmap(logo, G::assetManager->scaleFactor));
    G::model->loadSettings();

    G::assetLoader = &_assetLoader;
    // Both listeners are joined before loading begins, so that no report made during the call
    // itself is missed. Completion fades the splash out, and only the end of that fade runs
    // loadDone().
    _assetLoader.signalProgress.add(_splash.get(), &Splash::showProgress);
    _assetLoader.signalComplete.add(*_splash, [this] { _splash->fadeOut([this] { loadDone(); }); });
    _assetLoader.loadInitialAssets(G::assetManager->scaleFactor);
}

void IceCreamGame::loadDone() {
    std::exchange(_splash, nullptr)->removeFromParent(true);
    // The model's signals are joined before init() shows the title, whose exit calls startGame().
    G::model->signal_onReady.add(this, &IceCreamGame::showMenuScreen);
    G::model->signal_onRefusal.add(this, &IceCreamGame::showRefusal);
    G::model->signal_onSaveDamaged.add(*this, [this](const std::string& aside) {
        // The popup opens after this handler has returned, so the text is captured by value and
        // not through the reference.
        whenScreensAreUp([aside] { PopupScreen::show(PopupScreen::kSaveDamaged, {aside}); });
    });
    G::model->signal_onSaveFailed.add(*this, [this] {
        // The timer's id is kept so that askToQuitUnsaved() can withdraw this popup in favour of
        // its own question.
        _pendingSaveFailed = whenScreensAreUp([] { PopupScreen::show(PopupScreen::kSaveFailed); });
    });
    init();
}

void IceCreamGame::init() {
    G::assetManager->registerAllFonts();
    // Follows the font registration, since the check looks up each font in the registry.
    requireEssentialAssets();
    for (const char* atlas : {G::ATLAS_SELLER, G::ATLAS_CUSTOMERS})
        G::assetManager->releaseRawBitmap(atlas);

    ZqScreenManager::enableLogging = false;
    screens().init(*this);
    // Each group goes in at the highest depth of that moment, so the order of this list sets the
    // stacking: the simulation at the back, GROUP_TOP in front.
    for (const char* group : {GROUP_SIM, GROUP_GRILL, GROUP_MENUS, GROUP_NAV, GROUP_TOP})
        screens().addScreenGroup(group, screens().getHighestDepth());

    GameClocks::reset();
    runtime().signalFrame.add(this, &IceCreamGame::onEnterFrame);
    runtime().signalClose.add(this, &IceCreamGame::onAppClose);
    showFrontPageScreen();
    // The member owns the screen, and G::debugScreen gets the bare pointer, which is good only
    // while the member holds it.
    _debugScreen = std::make_shared<DebugScreen>();
    G::debugScreen = _debugScreen.get();
}

TimerId IceCreamGame::whenScreensAreUp(std::function<void()> action) {
    // Once the step under way has put up its screens, which could otherwise sweep a popup away. On the
    // first morning the cash counter replaces the title behind a cross-fade, and everything in its group
    // goes with the title.
    const auto wait = [this] { return _cashCounter && !_cashCounter->isReady(); };
    // The counter is looked at when the timer fires, not now, so one that is put up later in the
    // same step counts too. With no counter, or a ready one, the action runs straight from this
    // timer. The id returned stands for this first wait only, not for the listener or the second
    // timer below.
    return runtime().timers().setTimeout(*this, 0, [this, wait, action = std::move(action)] {
        if (!wait())
            return action();
        // The extra zero timer runs the action after the event's dispatch is over, not in the
        // middle of it.
        _cashCounter->addEventListener(ZqScreenEvent::TRANSITION_IN_COMPLETE, *this,
                                       [this, action] { runtime().timers().setTimeout(*this, 0, action); });
    });
}

void IceCreamGame::onEnterFrame(double passedTime) {
    if (isPaused)
        return;
    // Screens, animations and scheduler all get the same scaled step: a frame of 0.02 s at a
    // timeScale of 2 hands each of them 0.04 s. A pause returns before all three, so they stop
    // together. The runtime's timers are not advanced here.
    const double gameTime = passedTime * timeScale;
    screens().update(gameTime);
    animationClock().advanceTime(gameTime);
    scheduler().update(gameTime);
}

void IceCreamGame::showFrontPageScreen() {
    const auto title = std::make_shared<FrontPageScreen>();
    // The title's own signal holds this closure, so it captures a reference to the signal. A
    // shared pointer to the title would form a cycle and keep it alive for good. The first exit
    // removes the listeners, so a second one cannot start another game.
    title->signalExit.add(*this, [&signalExit = title->signalExit] {
        signalExit.removeAll();
        G::model->startGame();
    });
    // Only the references are dropped here. It is replaceAll that takes the screens themselves
    // down, behind the fade.
    _topBar.reset();
    _cashCounter.reset();
    screens().addScreen(title, {.group = GROUP_TOP,
                                .replaceAll = true,
                                .transition = std::make_shared<ZqTransitionFadeInFromColour>(
                                    TRANSITION_DURATION, kTransitionColour)});
}

void IceCreamGame::onQuit() {
    // While the phase is Planning, showPanel() would let a news timer that is still running open
    // its panel over the title.
    runtime().timers().cancel(_pendingNews);
    menus().removeAllScreens(false);
    discard(_topBar);
    discard(_nav);
    showFrontPageScreen();
}

void IceCreamGame::showMenuScreen() {
    GameClocks::reset();
    Jukebox::playMenuMusic();
    showTopBar();
    showCashCounter();

    // The news follows the menu frame by 400 ms either way. On the first run the frame comes at
    // 800 ms and the news at 1200, and on later mornings the frame comes at once and the news at
    // 400.
    const bool isFirstRun = G::model->isFirstRun();
    if (isFirstRun)
        runtime().timers().setTimeout(*_topBar, kFirstNavDelay, [this] { showNav(); });
    else
        showNav();
    _pendingNews = runtime().timers().setTimeout(*this, isFirstRun ? kFirstNewsDelay : kNewsDelay,
                                                 [this] { showNews(); });
}

void IceCreamGame::showTopBar() {
    discard(_topBar);
    _topBar = std::make_shared<TopBarScreen>();
    _topBar->signalShuttersIn.add(this, &IceCreamGame::onShuttersIn);
    screens().addScreen(_topBar, {.group = GROUP_GRILL});
}

void IceCreamGame::showCashCounter() {
    // Once a popup has come and gone the group has no current screen, and would leave the old counter up.
    discard(_cashCounter);
    _cashCounter = std::make_shared<CashCounterScreen>();
    ZqScreenOptions options{.group = GROUP_TOP};
    if (G::model->isFirstRun()) {
        options.replaceGroups = {GROUP_TOP};
        options.transition =
            std::make_shared<ZqTransitionCrossFadeColour>(TRANSITION_DURATION, kTransitionColour);
    }
    screens().addScreen(_cashCounter, options);
}

void IceCreamGame::showNav() {
    // Used without a check, so showTopBar() must have run before. The shutters that close here are
    // reported to onShuttersIn(), which in Planning only starts the menu music.
    _topBar->animateIn(true);
    discard(_nav);
    _nav = std::make_shared<NavScreen>();

    // The tag argument carries the panel's type, so that a plain call can choose the template
    // parameter. Each click builds a new panel. The label is kept as a view, so its text must
    // outlive the menu frame.
    const auto opens = [this]<class Panel>(Signal<>& signal, std::type_identity<Panel>,
                                           std::string_view label) {
        signal.add(*this, [this, label] { showPanel(std::make_shared<Panel>(), label); });
    };
    opens(_nav->signal_Store, std::type_identity<StoreScreen>(), G::LBL_STORE);
    opens(_nav->signal_Product, std::type_identity<ProductScreen>(), G::LBL_PRODUCT);
    opens(_nav->signal_Place, std::type_identity<PlaceScreen>(), G::LBL_PLACE);
    opens(_nav->signal_Staff, std::type_identity<StaffScreen>(), G::LBL_STAFF);
    opens(_nav->signal_Promotion, std::type_identity<PromotionScreen>(), G::LBL_PROMOTION);
    opens(_nav->signal_Upgrades, std::type_identity<UpgradesScreen>(), G::LBL_UPGRADES);
    _nav->signal_News.add(this, &IceCreamGame::showNews);
    _nav->signal_Reports.add(this, &IceCreamGame::showReports);
    _nav->signal_Options.add(this, &IceCreamGame::showOptions);
    _nav->signal_Scores.add(this, &IceCreamGame::showScores);
    _nav->signal_Start.add(this, &IceCreamGame::onStartSimulation);
    screens().addScreen(_nav, {.group = GROUP_NAV});
}

void IceCreamGame::showNews() {
    showPanel(std::make_shared<NewsScreen>(), G::LBL_NEWS);
}

void IceCreamGame::showReports() {
    const auto book = std::make_shared<ReportsScreen>();
    // Leaving the book leads to the title only when the season is over. Before that its exit gets
    // no listener here.
    if (G::model->isComplete)
        book->signalExit.add(this, &IceCreamGame::showFrontPageScreen);
    showPanel(book, G::LBL_REPORTS);
}

void IceCreamGame::showOptions() {
    const auto options = std::make_shared<OptionsScreen>();
    options->signal_onGameQuit.add(this, &IceCreamGame::onQuit);
    showPanel(options, G::LBL_OPTIONS);
}

void IceCreamGame::showScores() {
    const auto scores = std::make_shared<ScoresScreen>();
    // Leaving the scores opens the news in their place, once, as the listeners are removed first.
    scores->signalExit.add(*this, [this, &signalExit = scores->signalExit] {
        signalExit.removeAll();
        showNews();
    });
    showPanel(scores, G::LBL_SCORES);
}

void IceCreamGame::showPanel(const std::shared_ptr<ZqIScreen>& panel, std::string_view label) {
    // Whichever panel is asked for first cancels the automatic news, which would otherwise open on
    // top of the player's choice.
    runtime().timers().cancel(_pendingNews);
    // Outside Planning the request is dropped, and the panel goes with the caller's pointer.
    if (_phase != DayPhase::Planning)
        return;
    screens().addScreen(panel, {.group = GROUP_MENUS});
    // The menu frame can be missing: after the last day CompleteScreen leads to showReports(), and
    // _nav has been null since that day's Start.
    if (_nav)
        _nav->selectButton(label);
}

void IceCreamGame::showRefusal(Model::Refusal refusal) {
    const auto popup = showDayRefusal(refusal);
    if (refusal != Model::kNowhereToOpen)
        return;
    // A new season, as a confirmed delete in the options begins one.
    popup->signal_onConfirm.add(*this, [this](bool isConfirmed) {
        if (!isConfirmed)
            return;
        G::model->resetGame();
        G::model->clearGame();
        onQuit();
    });
}

void IceCreamGame::onStartSimulation() {
    // The phase is tested first, so a second Start in the same day never reaches makePayments()
    // and is not charged.
    if (_phase == DayPhase::Planning && G::model->makePayments())
        clearMenusBeforeSimulation();
}

void IceCreamGame::clearMenusBeforeSimulation() {
    // From here showPanel() refuses new panels, so none can open during the fade.
    _phase = DayPhase::Trading;
    runtime().timers().cancel(_pendingNews);
    _nav->setTouchable(false);
    screens().removeScreen(*std::exchange(_nav, nullptr), true);

    // The whole layer goes dead and fades: its panel may be handing over to another at this very moment.
    Sprite& layer = *menus().display();
    layer.setTouchable(false);
    if (!menus().getCurrentScreen())
        return showSimulation();
    // The layer stays invisible and untouchable after the fade, until showEndofDayReports()
    // restores both. The tween runs on the animation clock, which stops during a pause.
    tweenTo(layer, {.alpha = 0},
            {.duration = kMenuFadeSeconds,
             .ease = ease::cubicOut,
             .clock = &animationClock(),
             .onComplete = [this] { showSimulation(); }});
}

void IceCreamGame::showSimulation() {
    scheduler().timescale = 1;
    isPaused = false;
    _jukebox.playDayMusic();

    _simulation = std::make_shared<SimulationScreen>();
    _simulation->signalReady.add(this, &IceCreamGame::onSimulationReady);
    _simulation->signal_onEnd.add(_topBar.get(), &TopBarScreen::lockControls);
    _simulation->signal_onExit.add(this, &IceCreamGame::onSimulationExit);
    // The mixer pauses the day and with it the shutter, which would then hide the mixer for good.
    _simulation->setTouchable(false);
    _topBar->signalShuttersOut.add(*_simulation, [this] { _simulation->setTouchable(true); });
    screens().addScreen(_simulation, {.group = GROUP_SIM, .replaceGroups = {GROUP_MENUS}});
    // Only now: the day's own reset of the speed must not restart the tune.
    G::model->signal_onAdjustTimeScale.add(this, &IceCreamGame::onAdjustTimeScale);
}

void IceCreamGame::onSimulationReady() {
    // The phase is read again once the delay is over. If the day has ended in the meantime,
    // opening the shutters would work against the closing that onSimulationExit() began.
    animationClock().delayCall(*_simulation, kShutterDelaySeconds, [this] {
        if (_phase == DayPhase::Trading)
            _topBar->animateOut(true);
    });
}

void IceCreamGame::onAdjustTimeScale() {
    _jukebox.followSpeed(timeScale);
    scheduler().timescale = timeScale;
}

void IceCreamGame::onSimulationExit() {
    // Set before the shutters move, because onShuttersIn() ends the day only when it finds
    // Closing. The simulation stays up until then, so that the shutters cover it before it is
    // removed.
    _phase = DayPhase::Closing;
    G::model->signal_onAdjustTimeScale.remove(*this);
    _simulation->signal_onExit.remove(*this);
    _topBar->animateIn(true);
}

void IceCreamGame::onShuttersIn() {
    // The closing that came with the menu frame may be reported after a quick Start.
    if (_phase == DayPhase::Trading)
        return;
    Jukebox::playMenuMusic();
    // showEndofDayReports() puts the phase back to Planning, so a repeated report from the
    // shutters cannot end the same day twice.
    if (_phase == DayPhase::Closing) {
        discard(_simulation);
        showEndofDayReports();
    }
}

void IceCreamGame::showEndofDayReports() {
    _phase = DayPhase::Planning;
    // Old panels go while the layer may still be invisible, so that none shows again when its
    // alpha returns to 1.
    menus().removeAllScreens(false);
    menus().display()->setAlpha(1);
    menus().display()->setTouchable(true);

    G::model->endDay();
    _isDayUnsaved = true;
    const auto panel = std::make_shared<EndOfDayReportsScreen>();
    panel->signal_Exit.add(this, &IceCreamGame::onEndDayReportExit);
    screens().addScreen(panel, {.group = GROUP_MENUS});
}

void IceCreamGame::onEndDayReportExit() {
    // Both the panel's exit and keepBeforeClosing() come here. With the flag cleared first, a
    // later close does not finish the same day again.
    _isDayUnsaved = false;
    menus().removeAllScreens(false);
    // Days count from 0: with 10 days in all, day 8 is followed by a new morning, while day 9 goes
    // on to the final report.
    if (G::model->currentDay() + 1 < G::model->totalDays())
        return G::model->startNewDay();

    G::model->finalReport();
    const auto panel = std::make_shared<CompleteScreen>();
    panel->signalExit.add(*this, [this, &signalExit = panel->signalExit] {
        signalExit.removeAll();
        showReports();
    });
    screens().addScreen(panel, {.group = GROUP_MENUS});
}

void IceCreamGame::onAppClose(Closing& closing) {
    // Saving is tried at every close, also while the question is open, so a save that works again
    // by then is kept.
    const bool isKept = keepBeforeClosing();
    // A second close while the player is asked goes, as the player wants.
    if (isKept || _isAskingToQuit)
        return;
    if (!closing.canWait) {
        closing.isLost = true;
        reportError("The game ends without saving: ", G::model->saveFile().string(),
                    " could not be written, so the days since the last save are lost.");
        return;
    }
    closing.isHeld = true;
    askToQuitUnsaved();
}

// _topBar tells a game in progress from the title, where it is null and there is nothing to save.
// The answer reflects the state of the model's last save, which may have been made before this
// call.
bool IceCreamGame::keepBeforeClosing() {
    // As the panel's own close would: the next morning opens and is saved, or the season ends and is.
    if (_isDayUnsaved)
        onEndDayReportExit();
    // Between days, as Options, Quit does.
    else if (_phase == DayPhase::Planning && _topBar && !G::model->isComplete)
        G::model->saveGame();
    // During the day the morning's save stands, if it was made.
    return !G::model->isSaveFailing();
}

void IceCreamGame::askToQuitUnsaved() {
    // Set before the popup is up, so a close during the wait counts as a second one and does not
    // queue another question.
    _isAskingToQuit = true;
    // This question says all that the other popup would.
    runtime().timers().cancel(_pendingSaveFailed);
    whenScreensAreUp([this] {
        PopupScreen::show(PopupScreen::kQuitUnsaved)->signal_onConfirm.add(*this, [this](bool isConfirmed) {
            // Cleared whatever the answer, so that after a refusal the next failed close asks
            // again.
            _isAskingToQuit = false;
            if (isConfirmed)
                runtime().signalQuit.dispatch();
        });
    });
}

} // namespace brenlow
