/*
 * Sets up the shop for promotions, where a press books an offer or cancels it, by sending the
 * model the opposite of its present state.
 */
#include "icecream/screens/planning/PromotionScreen.h"

#include "icecream/model/Model.h"

namespace brenlow {

namespace {

constexpr ShopStyle kStyle{
    .positions = &UIPositions::ADVERTISING,
    .heading = "GENERAL.ADVERTISING",
    .headingWidth = 125,
    .icon = "icon_advertising",
    .entries = "PROMOTION.ITEM",
    .skins = withSelected(skins::kAction, "button_action_down", "button_action_down_over"),
};

} // namespace

PromotionScreen::PromotionScreen() : ShopScreen(kStyle, G::model->vars().promotions()) {}

bool PromotionScreen::alreadyPurchased(const std::string& name) const {
    return G::model->hasAdvertising(name);
}

void PromotionScreen::onBuyButtonClick(const std::string& name) {
    G::model->buyPromotionAll(name, !alreadyPurchased(name));
    // Comes after the change, because it asks alreadyPurchased again for the caption and the
    // sound.
    confirmChoice(name);
    G::model->signal_onUpdate.dispatch();
}

} // namespace brenlow
