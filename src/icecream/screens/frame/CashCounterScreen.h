#pragma once

#include "zq/display/screenmanager/ZqAbstractScreen.h"

namespace brenlow {

class TextField;

/// The player's balance, in the top left corner.
class CashCounterScreen : public ZqAbstractScreen {
public:
    CashCounterScreen() { setTouchable(false); }

    void init() override;

private:
    void showBalance();

    std::shared_ptr<TextField> _cashValueText;
};

} // namespace brenlow
