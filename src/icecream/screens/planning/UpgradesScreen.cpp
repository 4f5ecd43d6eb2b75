/*
 * Sells upgrades on top of ShopScreen and keeps no record of its own: ownership is asked of the
 * model, a click asks the model to buy, and success refreshes the layout while a refusal leaves it
 * as it was.
 */
#include "icecream/screens/planning/UpgradesScreen.h"

#include "icecream/model/Model.h"
#include "icecream/screens/controls/Sounds.h"
#include "icecream/screens/frame/Refusals.h"
#include "platform/core/Log.h"

namespace brenlow {

namespace {

// `cost` is filled by position, so its caption style is taken from a default ShopStyle to reach
// the fields after it.
constexpr ShopStyle kStyle{
    .positions = &UIPositions::UPGRADES,
    .heading = "GENERAL.UPGRADES",
    .icon = "icon_star",
    .entries = "UPGRADES.ITEM",
    .cost = {"GENERAL.ONE_COST", ShopStyle{}.cost.captionStyle, "menu_panel_02_slot6", 74},
    .skins = withSelected(skins::kAction, "button_action_selected"),
};

} // namespace

UpgradesScreen::UpgradesScreen() : ShopScreen(kStyle, G::model->vars().upgrades()) {}

bool UpgradesScreen::alreadyPurchased(const std::string& name) const {
    return G::model->hasUpgrade(name);
}

// Owned and unaffordable upgrades look alike: either way the button is selected and disabled.
void UpgradesScreen::toggleButton(Button& button, bool isTaken, bool isAffordable) const {
    const bool isForSale = !isTaken && isAffordable;
    button.setSelected(!isForSale);
    button.setEnabled(isForSale);
    trace(name(), " UPDATE NAME: ", shownOffer().name);
}

void UpgradesScreen::onBuyButtonClick(const std::string& name) {
    if (!G::model->buyUpgrade(name)) {
        showPurchaseRefusal(G::model->restockingReserve());
        return;
    }
    playEffect("buy");
    refreshLayout(false);
}

} // namespace brenlow
