/*
 * Sells the four goods, one row each, with a common total and one button. A stepper only asks the
 * model for a quote; the cost comes back through signal_onStockCostUpdate, and onModelUpdateCosts
 * stores it in the row and refreshes the prices, the total and the button. A purchase sends the
 * rows' quantities to the model and then sets the rows to zero. init() joins the signal and
 * transitionOut leaves it.
 */
#include "icecream/screens/planning/StoreScreen.h"

#include "icecream/model/Model.h"
#include "icecream/model/data/Money.h"
#include "icecream/screens/controls/Sounds.h"
#include "icecream/screens/frame/Refusals.h"
#include "icecream/street/effects/CoinParticle.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "zq/common/ZqGlobals.h"

#include <numbers>

namespace brenlow {

namespace {

constexpr double kMostUnits = 990;
/// From this quantity on, the steppers count in larger steps.
constexpr double kBulkQuantity = 50;
constexpr double kBulkStep = 10;

constexpr Point kIconShift{20, 5};
constexpr Point kStepperAt{16, -2};
constexpr LabelStyle kUnitPrice{84, 24, fonts::kText18, G::TEXT_COLOR_BROWN, HAlign::Left};
constexpr LabelStyle kPerUnit{42, 14, fonts::kText10, G::TEXT_COLOR_BROWN, HAlign::Left};
constexpr LabelStyle kBuyCaption{62, 24, fonts::kText18, G::TEXT_COLOR_WHITE};
constexpr double kBuyCaptionY = 7;
constexpr CostLineStyle kTotal{
    "GENERAL.TOTAL_COST", {123, 24, fonts::kText18, 0xDA4654, HAlign::Right}, "menu_panel_02_slot5", 72};

/// The burst of coins after a purchase.
namespace coins {
constexpr int kFewest = 6;
constexpr int kCountChoices = 4;
constexpr double kLifeSeconds = 1;
constexpr double kStageHeightShare = 0.82;
constexpr double kSpeedRange = 340;
constexpr double kLeastRise = 100;
constexpr double kDamping = 0.96;
constexpr double kGravity = 30;
} // namespace coins

} // namespace

void StoreScreen::init() {
    PanelScreen::init();
    const auto& at = G::pos->INGREDIENTS;
    buildPanel({.upperHeight = 167, .lowerHeight = 57, .seam = 1, .rules = {{12, 155, 238}}},
               at["panel_image"].y);
    addHeading(copyText("GENERAL.STORE"), at["name_text"]);
    const auto items = G::model->vars().stockItems();
    // The index ties together the entry in kGoods, the stock item's picture, the positions and the
    // stepper's tag, so these must share one order.
    for (int i = 0; i < std::ssize(kGoods); ++i)
        addRow(i, items.at(i)->imageName);
    addIcon("icon_shop", at["icon_image"] + kIconShift);
    buildBuyButton();
    _total = _panel->add<CostLine>(_art, at, kTotal);

    quoteSingleUnits();
    refreshLayout();
    // Joined after the quotes for zero units, so those do not reach onModelUpdateCosts and the
    // first layout is drawn by the direct call.
    G::model->signal_onStockCostUpdate.add(this, &StoreScreen::onModelUpdateCosts);
}

void StoreScreen::addRow(int index, std::string_view picture) {
    const auto at = [&](std::string_view part) {
        return G::pos->INGREDIENTS[concat("ingredients_", part, "_", index)];
    };
    const auto stepper = makeGoodsStepper(NumericStepper::kStyleHorizontalWide, index, kStepperAt);
    stepper->setName(kGoods.at(index));
    stepper->panelImage().setPosition(at("stepper_panel_image"));
    stepper->valueText().setPosition(at("stepper_value_text") + Point{1, 0});
    stepper->setMaxValue(kMostUnits);
    // Captures the index and not the row: the row is added only at the end of this method, and
    // adding further rows can move the earlier ones in memory.
    stepper->addEventListener(NumericStepper::kEventValueChange, *this, [this, index] {
        G::model->calculateStock(_rows[index].item, _rows[index].quantity());
    });

    const auto unitPrice = makeLabel({}, kUnitPrice, at("cost_value_text"));
    const auto sprite =
        makeGroup(at("panel"), {_art.image("plate_stock"), _art.image(picture, at("icon_image")), stepper,
                                _art.image("icon_euros_small", at("cost_icon_image")), unitPrice,
                                makeLabel(copyText("GENERAL.UNIT"), kPerUnit, at("cost_text"))});
    _rows.push_back({kGoods.at(index), _panel->addChild(sprite), stepper, unitPrice});
}

void StoreScreen::buildBuyButton() {
    _buyButton = _panel->addChild(pivoted(_art.button(skins::kAction, G::pos->INGREDIENTS["buy_button"])));
    _buyButton->setName("buy");
    _buyButton->face().addChild(
        centredAcross(makeLabel(copyText("GENERAL.BUY"), kBuyCaption), _buyButton->width(), kBuyCaptionY));
    _buyButton->onTriggered(*this, [this] { onBuyButtonClick(); });
}

// Adds up the costs last received and asks for no new quotes.
double StoreScreen::total() const {
    double sum = 0;
    for (const Row& row : _rows)
        sum += row.cost;
    return sum;
}

void StoreScreen::refreshLayout() {
    for (const Row& row : _rows) {
        row.unitPrice->setText(moneyText(G::model->shelf(row.item).quotedUnitCost));
        // At 50 the step is 10, so the next press leads to 60 or back to 40, where
        // G::STOCK_INCREMENT applies again.
        row.stepper->step = row.quantity() >= kBulkQuantity ? kBulkStep : G::STOCK_INCREMENT;
    }
    _total->show(total());
    // Nothing chosen means nothing to pay, so the button stays off until a row has a cost.
    _buyButton->setEnabled(!money::isNothing(total()));
}

void StoreScreen::onModelUpdateCosts(const std::string& item, double cost) {
    // An item without a row changes no cost, but the layout is still refreshed.
    for (Row& row : _rows)
        if (row.item == item)
            row.cost = cost;
    refreshLayout();
}

void StoreScreen::onBuyButtonClick() {
    // The whole total is tested before the first item is bought, so a refusal buys none of the
    // goods rather than some of them.
    if (!G::model->canSpend(total())) {
        showPurchaseRefusal();
        return;
    }
    playEffect("buy");
    // Rows left at zero are passed on as well, so buyStock must accept a quantity of 0. The
    // quantities are needed here, so resetValues() has to wait until the loop is done.
    for (const Row& row : _rows)
        G::model->buyStock(row.item, row.quantity());
    resetValues();
    throwCoins();
}

void StoreScreen::resetValues() {
    for (Row& row : _rows) {
        // Cleared by hand along with the stepper, so the total drops to zero without waiting for a
        // new quote.
        row.cost = 0;
        row.stepper->setValue(0);
    }
    refreshLayout();
}

void StoreScreen::throwCoins() {
    using namespace coins;
    Random& random = runtime().random();
    const Texture picture = ArtKit(G::ATLAS_UI_INGAME).texture("single_coin");
    // Throws 6 to 9 coins as long as next() stays below 1: a draw of 0.7 gives 2.8, cut to 2, and
    // so 8 coins.
    for (int left = kFewest + static_cast<int>(random.next() * kCountChoices); left > 0; --left) {
        const auto coin =
            centredAt(std::make_shared<CoinParticle>(picture, GameClocks::animationClock(), kLifeSeconds),
                      Point{ZqGlobals::stageCenterX, ZqGlobals::stageHeight * kStageHeightShare});
        // The angle runs from 0 to pi, so draws of 0, 0.5 and 1 give speeds of 340, 0 and -340.
        // The cosine favours the two ends, which spreads the coins outwards.
        coin->linearVelocity.x = std::cos(random.next() * std::numbers::pi) * kSpeedRange;
        // Negative is upwards: a coin starts with a rise of 100 to 440, and the positive gravity
        // then pulls it back down.
        coin->linearVelocity.y = -kLeastRise - random.next() * kSpeedRange;
        coin->linearDamping.x = kDamping;
        coin->gravity.y = kGravity;
        addChild(coin);
    }
}

void StoreScreen::transitionIn() {
    std::vector motions{
        headingIn(),
        iconIn(),
        popIn(_total, {.delay = 0.28, .overshoot = 1}),
        popIn(_buyButton, {.delay = 0.32, .overshoot = 2.4}),
    };
    for (const Row& row : _rows)
        motions.push_back(popIn(row.sprite, {.delay = 0.14 + 0.04 * row.stepper->tag, .overshoot = 1.4}));
    playEntry(motions);
}

void StoreScreen::transitionOut() {
    // The button is still on screen while it fades, so it is switched off first and a late press
    // buys nothing.
    _buyButton->setTouchable(false);
    // From here on a new quote no longer redraws a screen that is on its way out.
    G::model->signal_onStockCostUpdate.remove(*this);
    Children fading{_total, _buyButton};
    for (const Row& row : _rows)
        fading.push_back(row.sprite);
    playExit(fading, {fadeOut(_iconImage, 0.02)});
}

} // namespace brenlow
