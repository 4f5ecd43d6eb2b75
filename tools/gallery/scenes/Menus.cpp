/*
 * Registers pictures of the panels, the popups, the completion screen and the splash. Apart from
 * the splash, each scene first reaches the menus, then brings the model to the state it needs, and
 * only then opens what is to be shown. The add functions fill the registry in loops or through a
 * shared wrapper, while the last two scenes are listed directly.
 */
#include "gallery/Gallery.h"
#include "icecream/screens/frame/CompleteScreen.h"
#include "icecream/screens/frame/PopupScreen.h"
#include "icecream/screens/frame/Refusals.h"
#include "platform/core/Text.h"
#include "zq/display/screenmanager/ZqScreenManager.h"

namespace brenlow::gallery {

namespace {

/// Five-digit sums and three places: the most that the panels have to hold.
void prosper(Model& model) {
    model.giveBalance(87'654.32);
    model.buyStock(G::CONE, 1990);
    model.buyStock(G::MILK, 990);
    // Fills places 1 and 2 and leaves place 0 as the game set it.
    model.rentLocation(G::LOCATION_PARIS, 1);
    model.rentLocation(G::LOCATION_LONDON, 2);
}

void addPanels() {
    for (const char* label : {G::LBL_NEWS, G::LBL_STORE, G::LBL_PRODUCT, G::LBL_PLACE, G::LBL_STAFF,
                              G::LBL_PROMOTION, G::LBL_UPGRADES, G::LBL_OPTIONS}) {
        scenes()["menu/" + toLowerCase(label)] = [label](GameDriver& game) {
            game.reachMenus();
            game.open(label);
        };
        scenes()["rich/" + toLowerCase(label)] = [label](GameDriver& game) {
            game.reachMenus();
            prosper(game.model());
            // For every label but the options themselves, this detour makes the next open() a
            // change of panel, made after prosper() has altered the model.
            game.open(G::LBL_OPTIONS);
            game.open(label);
        };
    }
}

void addPopups() {
    // The cast is needed because a braced list in a range-for must have one type throughout.
    for (const int id :
         {0, 1, 2, 3, 4, 5, 6, static_cast<int>(Model::kNowhereToOpen), PopupScreen::kSaveFailed,
          PopupScreen::kQuitUnsaved, PopupScreen::kSaveDamaged, PopupScreen::kRetryLogin}) {
        scenes()[concat("popup/", id)] = [id](GameDriver& game) {
            game.reachMenus();
            PopupScreen::show(id, {Model::storeName() + ".json.damaged"});
            game.settle();
        };
    }
}

/// The refusals that tell how much the till keeps back, with a dear place rented and no cones left.
void addRefusals() {
    // Wraps a refusal in a scene. It takes a plain function pointer, so the lambdas given to it
    // can capture nothing, and the scene keeps its own copy of the pointer after addRefusals() has
    // returned.
    const auto refusedIn = [](void (*refuse)(Model&)) {
        return [refuse](GameDriver& game) {
            game.reachMenus();
            Model& model = game.model();
            // Gives up the first place so that Paris can take its position.
            model.endRentLocation(0);
            model.rentLocation(G::LOCATION_PARIS, 0);
            // Both amounts are read from the model, so the cones and the till are emptied whatever
            // the game began with.
            model.useCones(model.stockCones());
            model.spendBalance(model.balance());
            // Tells the listeners about the new state before the refusal opens.
            model.signal_onUpdate.dispatch();
            refuse(model);
            game.settle();
        };
    };
    scenes()["popup/0-rent"] = refusedIn([](Model&) { showDayRefusal(Model::kNoStock); });
    scenes()["popup/6-rent"] = refusedIn([](Model&) { showPurchaseRefusal(); });
    scenes()["popup/6-rent_and_restock"] =
        refusedIn([](Model& model) { showPurchaseRefusal(model.restockingReserve()); });
    scenes()["popup/6-restock"] = refusedIn([](Model& model) {
        // Gives Paris up again before the reserve is worked out, so that this refusal covers
        // restocking without the rent.
        model.endRentLocation(0);
        showPurchaseRefusal(model.restockingReserve());
    });
}

void showCompletion(GameDriver& game) {
    game.reachMenus();
    // Comes before the screen is made, so CompleteScreen is constructed after the final report.
    game.model().finalReport();
    ZqScreenManager::inst().addScreen(
        std::make_shared<CompleteScreen>(),
        {.group = GameClocks::GROUP_MENUS, .replaceGroups = {GameClocks::GROUP_NAV}});
    game.settle();
}

// Constructing each of these runs its add function at once, which puts the scenes in the registry
// before main() reads it.
const Scenes panels(addPanels);
const Scenes popups(addPopups);
const Scenes refusals(addRefusals);
const Scenes others{
    {"menu/complete", showCompletion},
    {"splash", [](GameDriver& game) { game.advance(30); }},
};

} // namespace

} // namespace brenlow::gallery
