#pragma once

#include "icecream/screens/planning/ShopScreen.h"

namespace brenlow {

/// Sells upgrades, which are paid for at once and kept for the rest of the game.
class UpgradesScreen : public ShopScreen {
public:
    UpgradesScreen();

private:
    bool alreadyPurchased(const std::string& name) const override;
    void onBuyButtonClick(const std::string& name) override;
    void toggleButton(Button& button, bool isTaken, bool isAffordable) const override;
};

} // namespace brenlow
