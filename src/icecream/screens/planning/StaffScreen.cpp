/*
 * Sets up the shop for staff, with captions for hiring, and lets a press hire the person on show
 * or let them go again.
 */
#include "icecream/screens/planning/StaffScreen.h"

#include "icecream/model/Model.h"

namespace brenlow {

namespace {

constexpr ShopStyle kStyle{
    .positions = &UIPositions::STAFF,
    .heading = "GENERAL.STAFF",
    .icon = "icon_staff",
    .entries = "STAFF.ITEM",
    .skins = withSelected(skins::kAction, "button_action_down_over"),
    .buyCaption = "GENERAL.HIRE",
    .boughtCaption = "GENERAL.HIRED",
};

} // namespace

StaffScreen::StaffScreen() : ShopScreen(kStyle, G::model->vars().staff()) {}

bool StaffScreen::alreadyPurchased(const std::string& name) const {
    return G::model->hasStaff(name);
}

void StaffScreen::onBuyButtonClick(const std::string& name) {
    // The model wants the record, not the name. at() throws for an unknown name, so staffDict must
    // hold everyone that staff() lists.
    G::model->hireStaff(G::model->vars().staffDict.at(name), !alreadyPurchased(name));
    confirmChoice(name);
}

} // namespace brenlow
