/*
 * Plays the app by touching its stage and letting the manual clock run. A tap looks its target up
 * by path and touches the middle of it; the methods that lead through the game then wait for the
 * next screen by name and let it settle. `planDay` and `buyEverything` change the model directly
 * instead. A path that finds nothing or a screen that does not come throws, so a run stops where
 * it went astray.
 */
#include "harness/GameDriver.h"

#include "app/BrenlowApp.h"
#include "harness/DriverCall.h"
#include "platform/core/Text.h"
#include "platform/sdl/SdlGraphics.h"

namespace brenlow {

namespace {

constexpr int kFinger = 0;
constexpr double kPocketMoney = 1000;
constexpr std::array kGoods{G::MILK, G::EGGS, G::FLAVOUR, G::CONE};

} // namespace

GameDriver::GameDriver(const GameOptions& options)
    : TestRuntime(options.runtime), _graphics(std::make_shared<SdlGraphics>()) {
    runtime().install<GraphicsDevice>(_graphics);
    const Point screen{static_cast<double>(options.screen.width), static_cast<double>(options.screen.height)};
    runtime().install(std::make_shared<Stage>(screen)).add<BrenlowApp>();
    if (options.inItalian)
        model().setXML(model().xmlCopy_IT());
    // Activation comes last, when graphics, stage, app and language are in place.
    runtime().signalActivate.dispatch();
}

GameDriver::~GameDriver() {
    // The stage is disposed of while the graphics and the base class's runtime still exist;
    // members and base are destroyed only after this body.
    mainStage().dispose();
}

void GameDriver::reachTitle() {
    waitFor("FrontPageScreen");
    settle();
}

void GameDriver::reachMenus() {
    reachTitle();
    tap("PLAY");
    waitFor("NewsScreen");
    settle();
}

void GameDriver::open(std::string_view label) {
    tap(label);
    settle();
}

void GameDriver::restock(double pace) {
    open(G::LBL_STORE);
    for (const char* item : kGoods) {
        const auto wanted = static_cast<int>(model().vars().stockDict.at(item).startingValue);
        tap(concat(item, "/plus"), G::stockStepsFor(wanted - model().shelf(item).stock.count()), pace);
    }
    tap("buy", 1, pace);
}

void GameDriver::startDay() {
    tap(G::LBL_START);
    waitFor("SimulationScreen");
    advance(2000);
}

void GameDriver::finishDay(bool fastForward) {
    if (fastForward && model().timeScale() == 1)
        tap("forward");
    // The limit counts on the manual clock and follows the day's length: a day of 60 seconds gets
    // 80,000 milliseconds.
    waitFor("EndOfDayReportsScreen", (model().dayDuration() + 20) * 1000.0);
    settle();
}

void GameDriver::closeAccounts() {
    tap("EndOfDayReportsScreen/close");
    // Either screen may follow, so `waitFor`, which takes a single path, will not do.
    if (!advanceUntil([] { return has("NewsScreen") || has("CompleteScreen"); }))
        throw std::runtime_error("The day's accounts did not close.");
    settle();
}

void GameDriver::playDay() {
    restock();
    startDay();
    finishDay();
    closeAccounts();
}

void GameDriver::planDay(const std::vector<const char*>& places, const char* weather) {
    constexpr int kAmpleStock = 200;
    model().giveBalance(kPocketMoney);
    // Every slot is vacated first, so that no earlier place trades beside the new ones.
    for (int slot = 0; slot < SimulationData::kSlotCount; ++slot)
        model().endRentLocation(slot);
    for (int slot = 0; slot < std::ssize(places); ++slot) {
        model().rentLocation(places[slot], slot);
        model().getSimulationData(model().currentDay(), slot).location->weather =
            &model().vars().weatherDict.at(weather);
    }
    for (const char* item : kGoods)
        model().buyStock(item, kAmpleStock);
}

void GameDriver::buyEverything(bool withVan) {
    for (const UpgradeData* upgrade : model().vars().upgrades()) {
        // Each price is covered just before its purchase: an upgrade for 500 brings in 1500.
        model().giveBalance(upgrade->cost + kPocketMoney);
        if (withVan || upgrade->name != G::UPGRADE_ICECREAM_VAN)
            model().buyUpgrade(upgrade->name);
    }
    for (const StaffData* staff : model().vars().staff())
        model().hireStaff(*staff, true);
    for (const PromotionData* promotion : model().vars().promotions())
        model().buyPromotionAll(promotion->name);
}

void GameDriver::tap(std::string_view path, int times, double pace) {
    // The path is looked up afresh for each tap, so a button that has moved is hit where it now
    // is. A count of zero or less does nothing.
    for (; times > 0; --times)
        hold(path, pace);
}

void GameDriver::holdAt(Point point, double milliseconds) {
    mainStage().beginTouch(kFinger, point);
    advance(milliseconds);
    mainStage().endTouch(kFinger, point);
}

void GameDriver::drag(Point from, Point to) {
    constexpr int kSteps = 4;
    mainStage().beginTouch(kFinger, from);
    // From 0 to 100 the finger goes to 25, 50, 75 and 100, with a frame before each move.
    for (int step = 1; step <= kSteps; ++step) {
        advanceFrames();
        mainStage().moveTouch(kFinger, from + (to - from) * (static_cast<double>(step) / kSteps));
    }
    mainStage().endTouch(kFinger, to);
}

bool GameDriver::isShown(const DisplayObject& object) {
    // One hidden or fully transparent ancestor is enough to hide the object.
    return object.isVisible() && object.alpha() > 0 && (!object.parent() || isShown(*object.parent()));
}

void GameDriver::waitFor(std::string_view path, double milliseconds) {
    if (!advanceUntil([path] { return has(path); }, milliseconds))
        throw std::runtime_error(concat("\"", path, "\" did not appear."));
}

SdlGraphics& GameDriver::draw() {
    [[maybe_unused]] const DriverCall call{};
    // The window is opened by the first picture and kept for later ones.
    if (!_graphics->window()) {
        const Point screen = mainStage().screenSize();
        _graphics->openWindow(
            {.width = static_cast<int>(screen.x), .height = static_cast<int>(screen.y), .isOffscreen = true});
    }
    _graphics->draw(mainStage());
    return *_graphics;
}

void GameDriver::savePicture(const std::filesystem::path& file) {
    // Needed besides the one in `draw`, which ends before the pixels are read.
    [[maybe_unused]] const DriverCall call{};
    SdlGraphics::writePng(draw().readPixels(), file);
}

DisplayObject* GameDriver::search(const Sprite& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const auto& child : root.children()) {
        const bool matches = child->name() == path.substr(0, slash);
        if (matches && slash == std::string_view::npos)
            return child.get();
        // For "milk/plus", only "plus" is sought below a match, and the whole path below anything
        // else, so a path may leave out the objects in between. If the match holds no "plus", the
        // search goes on with the next sibling. The first hit, depth first, wins.
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            if (DisplayObject* found = search(*sprite, matches ? path.substr(slash + 1) : path))
                return found;
    }
    return nullptr;
}

DisplayObject& GameDriver::require(std::string_view path) {
    if (DisplayObject* found = search(mainStage(), path))
        return *found;
    throw std::runtime_error(concat("There is no \"", path, "\" on the stage."));
}

} // namespace brenlow
