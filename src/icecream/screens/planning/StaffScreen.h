#pragma once

#include "icecream/screens/planning/ShopScreen.h"

namespace brenlow {

/// Hires staff for the coming day, and lets them go again. The wages are paid when the day starts.
class StaffScreen : public ShopScreen {
public:
    StaffScreen();

private:
    bool alreadyPurchased(const std::string& name) const override;
    void onBuyButtonClick(const std::string& name) override;
};

} // namespace brenlow
