/*
 * Shows the balance on a panel and rewrites it whenever the model signals an update.
 */
#include "icecream/screens/frame/CashCounterScreen.h"

#include "icecream/model/Model.h"
#include "icecream/model/data/UIPositions.h"
#include "icecream/screens/controls/ArtKit.h"
#include "icecream/screens/controls/Labels.h"

namespace brenlow {

void CashCounterScreen::init() {
    ZqAbstractScreen::init();
    const auto& at = G::pos->MONEY;
    setPosition(at["panel"]);
    addChild(ArtKit(G::ATLAS_UI_INGAME).image("ui_cash_counter"));
    _cashValueText =
        addChild(makeLabel({}, {90, 24, fonts::kDigits18, G::TEXT_COLOR_WHITE, HAlign::Right}, at["txt"]));
    _cashValueText->setName("cash");
    G::model->signal_onUpdate.add(this, &CashCounterScreen::showBalance);
    // The label starts empty and the signal tells only of later updates, so the first balance is
    // written here.
    showBalance();
}

void CashCounterScreen::showBalance() {
    _cashValueText->setText(moneyText(G::model->balance()));
}

} // namespace brenlow
