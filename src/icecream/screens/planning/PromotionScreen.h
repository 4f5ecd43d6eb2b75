#pragma once

#include "icecream/screens/planning/ShopScreen.h"

namespace brenlow {

/// Books promotions for the coming day, and cancels them again. They are paid for when the day starts.
class PromotionScreen : public ShopScreen {
public:
    PromotionScreen();

private:
    bool alreadyPurchased(const std::string& name) const override;
    void onBuyButtonClick(const std::string& name) override;
};

} // namespace brenlow
