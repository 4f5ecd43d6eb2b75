#pragma once

#include "icecream/screens/controls/PanelScreen.h"
#include "icecream/screens/planning/CostLine.h"
#include "icecream/screens/planning/Goods.h"

namespace brenlow {

/// Where stock is bought: a quantity of each item, the price that the model quotes for it, and Buy.
class StoreScreen : public PanelScreen {
public:
    void init() override;
    void transitionIn() override;
    void transitionOut() override;

private:
    struct Row {
        const char* item;
        std::shared_ptr<Sprite> sprite;
        std::shared_ptr<NumericStepper> stepper;
        std::shared_ptr<TextField> unitPrice;
        /// Of the chosen quantity.
        double cost = 0;

        int quantity() const { return static_cast<int>(stepper->value()); }
    };

    void addRow(int index, std::string_view picture);
    void buildBuyButton();
    double total() const;
    void refreshLayout();
    void onModelUpdateCosts(const std::string& item, double cost);
    void onBuyButtonClick();
    void resetValues();
    void throwCoins();

    std::vector<Row> _rows;
    std::shared_ptr<CostLine> _total;
    std::shared_ptr<Button> _buyButton;
};

} // namespace brenlow
