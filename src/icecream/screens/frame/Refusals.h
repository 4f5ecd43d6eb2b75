#pragma once

#include "icecream/model/Model.h"
#include "icecream/screens/frame/PopupScreen.h"

namespace brenlow {

// Refusals for want of cash, in words that say how much the till keeps back, and for what.

/// A purchase that the cash does not cover once the rent of the places rented now is kept back, and for an
/// upgrade the `restocking` as well.
std::shared_ptr<PopupScreen> showPurchaseRefusal(double restocking = 0);
/// The day's own refusal. Too little stock, which the till cannot buy while the rent is kept back, says so.
std::shared_ptr<PopupScreen> showDayRefusal(Model::Refusal refusal);

} // namespace brenlow
