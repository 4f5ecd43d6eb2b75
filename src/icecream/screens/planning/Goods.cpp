/*
 * Makes the steppers that share the goods' two sounds, and resets the model's quotes by asking for
 * zero units of each item in kGoods.
 */
#include "icecream/screens/planning/Goods.h"

#include "icecream/model/Model.h"

namespace brenlow {

std::shared_ptr<NumericStepper> makeGoodsStepper(NumericStepper::Style style, int tag, Point at) {
    auto stepper = std::make_shared<NumericStepper>(style, "btn_stock_press", "btn_stock_press_decrease");
    stepper->tag = tag;
    stepper->setPosition(at);
    return stepper;
}

void quoteSingleUnits() {
    for (const char* item : kGoods)
        G::model->calculateStock(item, 0);
}

} // namespace brenlow
