/*
 * Edits the recipe, the cones per tub and the price, and shows the costs and the profit that
 * follow from them. A press on a stepper goes through connect() to a setter of the model, after
 * which refreshLayout reads the product back and rewrites the recipe steppers and the figures.
 * Blocks are collected in _groups as they are added, so the order of the calls in init() is also
 * the order in which transitionIn brings them in.
 */
#include "icecream/screens/planning/ProductScreen.h"

#include "icecream/model/Model.h"
#include "icecream/model/data/UIPositions.h"
#include "platform/core/Text.h"
#include "zq/maths/Math2.h"

namespace brenlow {

namespace {

constexpr double kPriceStep = 0.1;
constexpr int kConesTag = 3;
constexpr int kPriceTag = 4;

constexpr Color kBrown = G::TEXT_COLOR_BROWN;
constexpr Point kQualityFromRecipe{162, 0};
constexpr LabelStyle kSumText{59, 24, fonts::kText18, kBrown, HAlign::Left};

Point at(std::string_view key) {
    return G::pos->PRODUCT[key];
}

// Returns a copy, cut down to the Product part when it comes from a simulation. Later changes in
// the model do not reach it, so callers ask again after each change.
Product shownProduct() {
    const Product* primary = G::model->getCurrentSimulationData();
    return primary ? *primary : G::model->globalProduct();
}

} // namespace

void ProductScreen::init() {
    PanelScreen::init();
    buildPanel({.upperHeight = 146, .lowerHeight = 78}, at("panel_image").y);
    addHeading(copyText("PRODUCT.PRODUCT"), at("name_text"));
    addIcon("icon_product", at("icon_image"));
    addRecipe();
    addQuality();
    _tubCostText = addSum("cost_tub", "plate_tub_cost", "PRODUCT.COST", 107);
    addConesPerTub();
    _coneCostText = addSum("cost_cone", "plate_cone_sum", "PRODUCT.COST_INC", 119);
    addPrice();
    _profitText = addSum("profit", "plate_cone_sum", "PRODUCT.PROFIT", 119);
    // The store asks for quotes by quantity, so they are put back before this screen first shows
    // its costs.
    quoteSingleUnits();
    refreshLayout();
}

void ProductScreen::addGroup(Point position, const Children& members) {
    _groups.push_back(_panel->addChild(makeGroup(position, members)));
}

void ProductScreen::addRecipe() {
    const auto items = G::model->vars().stockItems();
    Children members{_art.image("plate_recipe")};
    for (int i = 0; i < std::ssize(_recipe); ++i) {
        // The tag is the index into kGoods by which refreshLayout finds the ingredient again.
        const auto stepper = _recipe.at(i) = makeGoodsStepper(NumericStepper::kStyleVertical, i);
        stepper->setName(kGoods.at(i));
        stepper->setMinValue(Product::kLeastOfIngredient);
        connect(*stepper,
                [i](double amount) { G::model->setRecipeMixAll(kGoods.at(i), Math2::toInt(amount)); });
        // Name and picture are paired by index alone, so the settings must list the stock items in
        // the order of kGoods.
        const auto picture = _art.image(items.at(i)->imageName, at(concat("ingredients_icon_image_", i)));
        members.push_back(makeGroup(at(concat("ingredients_sprite_", i)), {picture, stepper}));
    }
    addGroup(at("ingredients_panel"), members);
}

void ProductScreen::addQuality() {
    _qualityText = makeLabel({}, {40, 26, fonts::kText20, G::TEXT_COLOR_WHITE}, {12, 11});
    _qualityText->setName("quality");
    // Placed relative to the recipe, 162 to its right, so moving the ingredients panel moves both.
    addGroup(
        at("ingredients_panel") + kQualityFromRecipe,
        {_art.image("plate_quality"), _art.image("ingredients_icon_quality", {0, 7}),
         makeLabel(copyText("PRODUCT.QUALITY"), {54, 21, fonts::kText15, kBrown, HAlign::Left}, {0, -14}),
         _qualityText});
}

// The key "profit" picks the positions "profit_panel", "profit_text", "profit_icon_image" and
// "profit_value_text", and also names the text. The text is returned empty for refreshLayout to
// fill.
std::shared_ptr<TextField> ProductScreen::addSum(std::string_view key, std::string_view plate,
                                                 std::string_view caption, double captionWidth) {
    auto sum = makeLabel({}, kSumText, at(concat(key, "_value_text")));
    sum->setName(key);
    const LabelStyle captionStyle{captionWidth, 24, fonts::kText18, kBrown, HAlign::Right};
    addGroup(at(concat(key, "_panel")),
             {_art.image(plate), makeLabel(copyText(caption), captionStyle, at(concat(key, "_text"))),
              _art.image("icon_euros_small", at(concat(key, "_icon_image"))), sum});
    return sum;
}

void ProductScreen::addConesPerTub() {
    const auto stepper = makeGoodsStepper(NumericStepper::kStyleHorizontalWide, kConesTag, {105, -5});
    stepper->setName("cones_per_tub");
    stepper->setMinValue(1);
    stepper->setMaxValue(G::model->conePerTubMax());
    // refreshLayout does not write to this stepper, so its value comes from here and from presses.
    // It is set before connect() adds the listener and so cannot be sent back to the model.
    stepper->setValue(shownProduct().conesPerTub);
    connect(*stepper, [](double cones) { G::model->setConesPerTubAll(Math2::toInt(cones)); });
    const LabelStyle caption{83, 24, fonts::kText18, kBrown, HAlign::Left};
    addGroup(at("units_tub_panel"),
             {_art.image("plate_tub_cones"), _art.image("icon_ice_tub", at("units_tub_icon_image")),
              makeLabel(copyText("PRODUCT.UNITS"), caption, at("units_tub_text")), stepper});
}

void ProductScreen::addPrice() {
    const auto stepper =
        std::make_shared<NumericStepper>(NumericStepper::kStyleHorizontalDecimal, "priceup", "pricedown");
    stepper->setName("price");
    stepper->setPosition(100, -3);
    stepper->tag = kPriceTag;
    stepper->step = kPriceStep;
    stepper->setMaxValue(G::model->vars().maxPrice);
    stepper->setValue(shownProduct().conePrice);
    // The price goes on as it is, without the rounding to whole numbers that the ingredients and
    // the cones get.
    connect(*stepper, [](double price) { G::model->setConePriceAll(price); });
    const LabelStyle caption{82, 24, fonts::kText18, 0xDA4654, HAlign::Right};
    addGroup(at("sell_panel"), {_art.image("plate_price"), _art.image("icon_product", at("sell_icon_image")),
                                makeLabel(copyText("PRODUCT.SELL"), caption, at("sell_text")),
                                _art.image("icon_euros_big", at("sell_icon_image2")), stepper});
}

void ProductScreen::connect(NumericStepper& stepper, std::function<void(double)> send) {
    // Decided once, when the screen is built: with no current simulation the steppers show their
    // values but are disabled.
    stepper.setEnabled(G::model->getCurrentSimulationData() != nullptr);
    stepper.addEventListener(NumericStepper::kEventValueChange, *this,
                             [this, &stepper, send = std::move(send)] {
                                 // The model has to change first, since refreshLayout takes its
                                 // figures from there.
                                 send(stepper.value());
                                 refreshLayout();
                             });
}

void ProductScreen::refreshLayout() {
    Product product = shownProduct();
    const int richest = G::model->richestRecipe();
    for (const auto& stepper : _recipe) {
        const int amount = product.ingredient(kGoods.at(stepper->tag));
        stepper->setValue(amount);
        // Keeps the recipe within the richest total. If that were 10, a recipe of 4, 3 and 3 would
        // make each amount its own maximum, so it could only be lowered; at 4, 3 and 2 each
        // maximum is 10 and there is room to add.
        stepper->setMaxValue(product.recipeTotal() >= richest ? amount : richest);
    }
    const double coneCost = G::model->coneCost(product);
    // The model counts quality from 0 and the screen from 1.
    _qualityText->setText(std::to_string(product.recipeQuality() + 1));
    _tubCostText->setText(moneyText(G::model->tubCost(product)));
    _coneCostText->setText(moneyText(coneCost));
    // Profit is per cone and can be negative: a price of 1.00 against a cost of 1.20 gives -0.20.
    _profitText->setText(moneyText(product.conePrice - coneCost));
}

void ProductScreen::transitionIn() {
    std::vector motions{headingIn(), iconIn()};
    // Each block starts 0.04 after the one before it: the first at 0.14, the fourth at 0.26.
    for (int i = 0; i < std::ssize(_groups); ++i)
        motions.push_back(popIn(_groups[i], {.delay = 0.14 + 0.04 * i, .overshoot = 1}));
    playEntry(motions);
}

void ProductScreen::transitionOut() {
    playExit(_groups, {fadeOut(_nameText), fadeOut(_iconImage)});
}

} // namespace brenlow
