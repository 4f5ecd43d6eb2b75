#pragma once

#include "icecream/screens/controls/PanelScreen.h"
#include "icecream/screens/planning/Goods.h"

namespace brenlow {

/// The recipe, the cones per tub and the price, for all of today's places, and what they come to. With no
/// place rented it only shows the values that the next place will start with.
class ProductScreen : public PanelScreen {
public:
    void init() override;
    void transitionIn() override;
    void transitionOut() override;

private:
    /// Adds the next block from the top.
    void addGroup(Point at, const Children& members);
    void addRecipe();
    void addQuality();
    /// A row that shows a sum of money, placed by the positions that begin with `key`. Returns the sum's
    /// text.
    std::shared_ptr<TextField> addSum(std::string_view key, std::string_view plate, std::string_view caption,
                                      double captionWidth);
    void addConesPerTub();
    void addPrice();
    /// Sends every value that the stepper is pressed to on to the model.
    void connect(NumericStepper& stepper, std::function<void(double)> send);
    void refreshLayout();

    Children _groups;
    std::array<std::shared_ptr<NumericStepper>, 3> _recipe;
    std::shared_ptr<TextField> _qualityText;
    std::shared_ptr<TextField> _tubCostText;
    std::shared_ptr<TextField> _coneCostText;
    std::shared_ptr<TextField> _profitText;
};

} // namespace brenlow
