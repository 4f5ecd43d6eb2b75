/*
 * Chooses which wording of a refusal popup fits the till's situation and fills in the sums.
 * Amounts that `money::isNothing` accepts count as absent.
 */
#include "icecream/screens/frame/Refusals.h"

#include "icecream/model/data/Money.h"
#include "icecream/screens/controls/Labels.h"

namespace brenlow {

std::shared_ptr<PopupScreen> showPurchaseRefusal(double restocking) {
    const double rent = G::model->cashToKeep();
    const bool keepsRent = !money::isNothing(rent);
    const bool keepsStock = !money::isNothing(restocking);
    // A rent of 20 with no restocking gives "RENT"; neither gives the plain "DESC".
    const char* message = keepsRent && keepsStock ? "RENT_AND_RESTOCK"
                          : keepsRent             ? "RENT"
                          : keepsStock            ? "RESTOCK"
                                                  : "DESC";
    // Both sums are passed whatever the wording: rent is "{0}", restocking "{1}".
    return PopupScreen::show(PopupScreen::kNoCashForPurchase, {moneyText(rent), moneyText(restocking)},
                             message);
}

std::shared_ptr<PopupScreen> showDayRefusal(Model::Refusal refusal) {
    const double rent = G::model->cashToKeep();
    const bool isStockOutOfReach = refusal == Model::kNoStock && !money::isNothing(rent) &&
                                   !G::model->canSpend(G::model->lackingStockCost());
    return PopupScreen::show(refusal, {moneyText(rent)}, isStockOutOfReach ? "RENT" : "DESC");
}

} // namespace brenlow
