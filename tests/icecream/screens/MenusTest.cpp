/*
 * Builds the running menus for the screen tests and offers taps and lookups by name on them. The
 * constructor loads data and assets, starts a game and puts the screens up; from then on a tap
 * travels through the stage to a nav signal, which opens a panel or asks the model to start the
 * day. A refusal by the model comes back as a popup. Time passes only when a test advances it, and
 * each frame moves the animations by the game's time scale.
 */
#include "icecream/screens/MenusTest.h"

#include "icecream/model/data/BuiltInData.h"
#include "icecream/screens/frame/CashCounterScreen.h"
#include "icecream/screens/frame/NavScreen.h"
#include "icecream/screens/frame/NewsScreen.h"
#include "icecream/screens/frame/OptionsScreen.h"
#include "icecream/screens/frame/PopupScreen.h"
#include "icecream/screens/frame/TopBarScreen.h"
#include "icecream/screens/planning/PlaceScreen.h"
#include "icecream/screens/planning/ProductScreen.h"
#include "icecream/screens/planning/PromotionScreen.h"
#include "icecream/screens/planning/StaffScreen.h"
#include "icecream/screens/planning/StoreScreen.h"
#include "icecream/screens/planning/UpgradesScreen.h"
#include "icecream/screens/scores/ScoresScreen.h"
#include "icecream/services/AssetLoader.h"
#include "platform/sdl/SdlGraphics.h"
#include "zq/common/ZqGlobals.h"
#include "zq/display/screenmanager/ZqScreenManager.h"
#include "zq/loading/ZqAssetManager.h"

namespace brenlow {

namespace {

template <class Screen>
std::shared_ptr<Screen> show(const char* group) {
    auto screen = std::make_shared<Screen>();
    ZqScreenManager::inst().addScreen(screen, {.group = group});
    return screen;
}

template <class Screen>
void openOn(Signal<>& signal, NavScreen& nav, const char* label) {
    signal.add(nav, [&nav, label] {
        show<Screen>(GameClocks::GROUP_MENUS);
        // The signal does not mark the button, so this is done here once the panel is up.
        nav.selectButton(label);
    });
}

void loadAssets(TestRuntime& run) {
    // Device and stage have to be installed before the asset manager starts to load.
    runtime().install<GraphicsDevice>(std::make_shared<SdlGraphics>());
    ZqGlobals::init(runtime().install(std::make_shared<Stage>(Point{480, 320})));
    G::assetManager = &ZqAssetManager::inst();
    G::assetManager->init(1);
    AssetLoader loader;
    bool isLoaded = false;
    loader.signalComplete.add(loader, [&] { isLoaded = true; });
    loader.loadInitialAssets(1);
    // Loading finishes in later frames, so time must run until the signal arrives. The fonts are
    // registered after that, when their assets are there.
    run.advanceUntil([&] { return isLoaded; });
    G::assetManager->registerAllFonts();
}

void showMenus() {
    ZqScreenManager::inst().init(mainStage());
    for (const char* group :
         {GameClocks::GROUP_GRILL, GameClocks::GROUP_MENUS, GameClocks::GROUP_NAV, GameClocks::GROUP_TOP})
        ZqScreenManager::inst().addScreenGroup(group);
    show<TopBarScreen>(GameClocks::GROUP_GRILL);
    show<CashCounterScreen>(GameClocks::GROUP_TOP);
    // A plain reference taken from a temporary pointer: it stays valid because the screen manager
    // holds the screen.
    NavScreen& nav = *show<NavScreen>(GameClocks::GROUP_NAV);
    openOn<NewsScreen>(nav.signal_News, nav, G::LBL_NEWS);
    openOn<StoreScreen>(nav.signal_Store, nav, G::LBL_STORE);
    openOn<ProductScreen>(nav.signal_Product, nav, G::LBL_PRODUCT);
    openOn<PlaceScreen>(nav.signal_Place, nav, G::LBL_PLACE);
    openOn<StaffScreen>(nav.signal_Staff, nav, G::LBL_STAFF);
    openOn<PromotionScreen>(nav.signal_Promotion, nav, G::LBL_PROMOTION);
    openOn<UpgradesScreen>(nav.signal_Upgrades, nav, G::LBL_UPGRADES);
    openOn<OptionsScreen>(nav.signal_Options, nav, G::LBL_OPTIONS);
    openOn<ScoresScreen>(nav.signal_Scores, nav, G::LBL_SCORES);
    nav.signal_Start.add(nav, [] { G::model->makePayments(); });
    G::model->signal_onRefusal.add(nav, &PopupScreen::show);
    // Opens the first panel as a tap would. It must come after the connections above, or nothing
    // would answer.
    nav.signal_News.dispatch();
}

} // namespace

// The order matters: the language is set before any screen takes its texts, and the game is
// started before the screens read the model. Settling at the end lets a test begin with the
// opening animations finished.
MenusRun::MenusRun(const TestRuntimeOptions& options, bool inItalian) : TestRuntime(options) {
    loadBuiltInData();
    if (inItalian)
        model().setXML(model().xmlCopy_IT());
    loadAssets(*this);
    GameClocks::reset();
    runtime().signalFrame.add(*this, [](double seconds) {
        // A pause stops the animation clock altogether, while the time scale stretches each frame:
        // at scale 2, half a second of frame time counts as one.
        if (!GameClocks::isPaused)
            GameClocks::animationClock().advanceTime(seconds * GameClocks::timeScale);
    });
    model().startGame();
    showMenus();
    settle();
}

void MenusRun::open(std::string_view label) {
    tap(label);
    settle();
}

void MenusRun::tap(std::string_view path, int times) {
    for (; times > 0; --times)
        hold(path, 0);
}

void MenusRun::hold(std::string_view path, double milliseconds) {
    // The point is taken once, so the finger is lifted where it went down even if the button moves
    // or vanishes meanwhile.
    const Point point = centreOf(path);
    mainStage().beginTouch(0, point);
    advance(milliseconds);
    mainStage().endTouch(0, point);
}

// An object counts as shown when it and all its parents are visible; one without a parent is
// judged by itself.
bool MenusRun::isShown(const DisplayObject& object) {
    return object.isVisible() && (!object.parent() || isShown(*object.parent()));
}

// Resolves one name per call: "bar/pause" finds "bar" first and then looks for "pause" beneath it.
// The first match is final, so if a later name is missing below it, the search throws instead of
// trying another object of the same name. An object in the middle of a path must be a Sprite, or
// the cast throws.
DisplayObject& MenusRun::findBelow(const Sprite& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (DisplayObject* each : all<DisplayObject>(root))
        if (each->name() == path.substr(0, slash))
            return slash == path.npos ? *each
                                      : findBelow(dynamic_cast<Sprite&>(*each), path.substr(slash + 1));
    // After a recursion the message holds just the rest of the path, such as "pause" for
    // "bar/pause".
    throw std::runtime_error(concat("Nothing on the stage is named ", path));
}

} // namespace brenlow
