/*
 * Runs a panel of sliders for the quality, price and advertising of one of the current day's
 * simulations. A tab slides the panel open and selects its record; a slider's move writes to the
 * model at once, and `refreshLayout` redraws the figures from there. Ok pays for the pending
 * promotion, while Cancel writes back the quality and price that `select` noted. Both close
 * through `hide`, which drops what is still pending. `_selectedIndex` decides which record all of
 * this touches.
 */
#include "icecream/screens/day/MarketingMixer.h"

#include "icecream/model/Model.h"
#include "icecream/screens/controls/Labels.h"
#include "icecream/screens/controls/Placing.h"
#include "platform/core/Text.h"
#include "platform/display/Tween.h"

namespace brenlow {

struct MarketingMixer::Column {
    const char* name;
    const char* icon;
    const char* heading;
    double left;
    double optionOffsetY = 0;
    double highlightWidth = 0;
};

namespace {

// Each slider has its highest option at the top.
constexpr int kBestQuality = 4;
constexpr std::array kPriceChanges{1.0, 0.5, 0.2, 0.1, 0.0, -0.1, -0.2, -0.5, -1.0};
// The row of 0.0 in the list above, counted from 0; it has to follow any change to that list.
constexpr int kUnchangedPrice = 4;
constexpr std::array kPromotionTexts{"National TV", "National Newspaper", "Local TV", "Local Newspaper",
                                     "Posters",     "Facebook",           "Twitter",  "None"};
constexpr int kNoPromotion = 7;

constexpr double kOpenSeconds = 1;
constexpr double kCloseSeconds = 0.8;

constexpr double kMidStripTop = 3;
constexpr double kMidStripHeight = 218;
constexpr double kHeadingTop = 7;
constexpr double kHeadingTextLeft = 26;
constexpr double kBoxTop = 31;
constexpr double kBoxPadding = 5;
constexpr double kButtonTop = 178;
constexpr double kMargin = 10;

constexpr LabelStyle kHeading{70, 20, fonts::kText15, G::TEXT_COLOR_BROWN, HAlign::Left};
constexpr LabelStyle kAdvice{78, 62, fonts::kText10, G::TEXT_COLOR_BROWN, HAlign::Center, TextFit::Wrap};
constexpr LabelStyle kFigureLabel{120, 20, fonts::kText15, G::TEXT_COLOR_BROWN, HAlign::Right};
constexpr LabelStyle kFigure{60, 20, fonts::kText15, G::TEXT_COLOR_BROWN, HAlign::Left};

// Maps ids to rows in reverse, with "None" kept last: id 0 gives 7 - 1 - 0 = 6, "Twitter", and id
// 6 gives 0, "National TV".
int positionOf(const PromotionData& promotion) {
    return kNoPromotion - 1 - promotion.id;
}

/// Null for "None".
const PromotionData* promotionAt(int position) {
    for (const PromotionData* promotion : G::model->vars().promotions())
        if (positionOf(*promotion) == position)
            return promotion;
    return nullptr;
}

SimulationData& todayAt(int index) {
    return G::model->getSimulationData(G::model->currentDay(), index);
}

// Row 0 stands for level 4 and reads "Quality 5"; the last row stands for level 0 and reads
// "Quality 1".
std::vector<std::string> qualityTexts() {
    std::vector<std::string> texts;
    for (int level = kBestQuality; level >= 0; --level)
        texts.push_back(concat("Quality ", level + 1));
    return texts;
}

std::vector<std::string> priceTexts() {
    std::vector<std::string> texts;
    texts.reserve(kPriceChanges.size());
    // The sign is written apart from the amount, hence the absolute value: -0.2 gives "- 0.20",
    // and 0.0 gives "+ 0.00".
    for (const double change : kPriceChanges)
        texts.push_back((change < 0 ? "- " : "+ ") + moneyText(std::abs(change)));
    return texts;
}

} // namespace

MarketingMixer::MarketingMixer() : _selectedIndex(G::model->primarySimulationIndex()) {
    const ArtKit art(G::ATLAS_UI_INGAME);
    buildBody(art);
    // Measured while only the body is there, so that the content cannot widen the span over which
    // the tabs are spread.
    const double bodyWidth = width();

    _content = add<Sprite>();
    _content->setVisible(false);
    _content->addChild(art.image("mixer_panel_boxes", {kMargin, kBoxTop}));
    _product = addSlider(art, {"product", "mixer_icon_product", "GENERAL.PRODUCT", 10, 6, 52}, qualityTexts(),
                         &MarketingMixer::onProductMove);
    _price = addSlider(art, {"price", "icon_euros_big", "GENERAL.PRICE", 102, 2, 60}, priceTexts(),
                       &MarketingMixer::onPriceMove);
    _promotion =
        addSlider(art, {"promotion", "icon_advertising", "GENERAL.ADVERTISING", 202, 3, 88},
                  {kPromotionTexts.begin(), kPromotionTexts.end()}, &MarketingMixer::onPromotionMove);
    const Column place{"place", "icon_location", "GENERAL.LOCATION", 330};
    addHeading(art, place);
    _content->addChild(makeLabel(copyText("GENERAL.MIXER_COPY"), kAdvice, {place.left + 7, kBoxTop + 8}));
    buildBottomRow(art);
    buildTabs(bodyWidth);

    // `select` leaves this slider alone when the price fits no row, so it needs a row to start
    // from.
    _price->setSelected(kUnchangedPrice, false);
    select(_selectedIndex);
}

void MarketingMixer::buildBody(const ArtKit& art) {
    const auto middle = addChild(art.image("mixer_panel_midstrip", {0, kMidStripTop}));
    middle->setHeight(kMidStripHeight);
    middle->setSmoothing(false);
    addChild(art.image("mixer_panel_topstrip"));
    // The pivot moves to the lower edge, so the strip ends at `kMixerIn`, which is also the
    // distance that the mixer slides.
    addChild(art.image("mixer_panel_botstrip", {0, kMixerIn}))->alignPivot(0, 1);
}

void MarketingMixer::addHeading(const ArtKit& art, const Column& column) {
    constexpr Point kIconCentre{13, 12};
    _content->addChild(centredAt(art.image(column.icon), Point{column.left, kHeadingTop} + kIconCentre));
    _content->addChild(
        makeLabel(copyText(column.heading), kHeading, {column.left + kHeadingTextLeft, kHeadingTop + 4.5}));
}

std::shared_ptr<MixerController> MarketingMixer::addSlider(const ArtKit& art, const Column& column,
                                                           std::vector<std::string> options,
                                                           void (MarketingMixer::*onMove)()) {
    addHeading(art, column);
    auto slider = _content->add<MixerController>(
        std::move(options), MixerLayout{.optionOffsetY = column.optionOffsetY, .highlightOffsetY = -3});
    slider->setName(column.name);
    slider->setPosition(column.left + kBoxPadding, kBoxTop + kBoxPadding);
    slider->setHighlightWidth(column.highlightWidth);
    slider->addEventListener(Event::TRIGGERED, this, onMove);
    return slider;
}

void MarketingMixer::buildBottomRow(const ArtKit& art) {
    const auto addButton = [&](const char* caption, double left, void (MarketingMixer::*onPress)()) {
        auto button = _content->addChild(art.button(skins::kAction, {left, kButtonTop}));
        button->setName(caption);
        button->face().addChild(
            makeLabel(caption, {button->width(), 24, fonts::kText18, G::TEXT_COLOR_WHITE}, {0, 7}));
        button->addEventListener(Event::TRIGGERED, this, onPress);
        return button;
    };
    addButton("Cancel", kMargin, &MarketingMixer::onCancel);
    _okButton = addButton("Ok", 340, &MarketingMixer::onOk);

    const auto addFigure = [&](const char* name, const char* label, double top) {
        _content->addChild(makeLabel(copyText(label), kFigureLabel, {108, top + 1.5}));
        _content->addChild(art.image("icon_euros_big", {233, top}));
        auto value = _content->addChild(makeLabel({}, kFigure, {254, top + 1.5}));
        value->setName(name);
        return value;
    };
    _revenueValue = addFigure("per_cone", "GENERAL.REVENU_CONE", kButtonTop - 1);
    _spendValue = addFigure("spend", "GENERAL.MIXER_ADDITIONAL", kButtonTop + 18);
}

void MarketingMixer::buildTabs(double width) {
    for (int index = 0; index < G::model->getSimulationCount(G::model->currentDay()); ++index) {
        const auto tab = add<MixerPanel>(todayAt(index), index == _selectedIndex, index);
        tab->setName(concat("tab_", index));
        // Spread by the number of slots, not of tabs, so a tab keeps its place when there are
        // fewer simulations. With five slots, a body 420 wide and tabs 100 wide, tab 1 would stand
        // at 320 * 1 / 4 = 80.
        tab->setPosition((width - tab->width()) * index / (SimulationData::kSlotCount - 1), -tab->height());
        tab->addEventListener(Event::TRIGGERED, *this, [this, index] { onTab(index); });
        _tabs.push_back(tab);
    }
}

void MarketingMixer::show(bool animate) {
    if (std::exchange(_isHidden, false)) {
        // Noted on the first opening only, so the owner has to place the mixer before that. A
        // later opening may come in mid-slide, when `y` is no longer the docked place.
        _dockedY = _dockedY.value_or(y());
        _content->setVisible(true);
        _content->setTouchable(true);
        slideTo(*_dockedY - kMixerIn, animate ? kOpenSeconds : 0);
        dispatchEventWith(kEventMixerShown);
    }
    refreshLayout();
}

void MarketingMixer::hide(bool animate) {
    if (!std::exchange(_isHidden, true)) {
        record().resetPromotions();
        // Touches end at once, but the content stays in sight until the slide is over.
        _content->setTouchable(false);
        slideTo(_dockedY.value_or(y()), animate ? kCloseSeconds : 0, [this] { _content->setVisible(false); });
        dispatchEventWith(kEventMixerHidden);
    }
    // Undoes the greying of `onTab`, also when the mixer was hidden already.
    for (const auto& tab : _tabs) {
        tab->setTouchable(true);
        tab->setFilter(std::nullopt);
        tab->showDownState();
    }
}

void MarketingMixer::slideTo(double y, double seconds, std::function<void()> onArrival) {
    tweenTo(*this, {.y = y},
            {.duration = seconds, .ease = ease::strongOut, .onComplete = std::move(onArrival)});
    // Without a duration the place is set directly as well, so callers find the mixer there on
    // return and need not wait for the tween.
    if (seconds == 0)
        setY(y);
}

void MarketingMixer::refreshLayout() {
    for (const auto& tab : _tabs)
        tab->refreshLayout();
    _revenueValue->setText(
        moneyText(G::model->calculateProfitPerIceCream(G::model->currentDay(), _selectedIndex)));
    _spendValue->setText(moneyText(G::model->pendingPromotionsCost(_selectedIndex)));
    for (const PromotionData* promotion : G::model->vars().promotions())
        _promotion->getOptionText(positionOf(*promotion))
            .setColor(record().isPromotionRedeemed(promotion->name) ? G::TEXT_COLOR_RED
                                                                    : G::TEXT_COLOR_BROWN);
    _okButton->setEnabled(G::model->canPayPendingPromotions(_selectedIndex));
}

void MarketingMixer::onTab(int index) {
    // While the mixer is open a tab closes it, whatever its index, and the selection stays.
    if (!_isHidden)
        return hide(true);
    show(true);
    for (const auto& tab : _tabs) {
        if (tab->id() != index) {
            tab->setTouchable(false);
            tab->setFilter(ColorMatrix().adjustSaturation(-1).adjustBrightness(-0.2));
        }
    }
    // Comes last, as `show` has refreshed for the previous index; this redraws the figures for the
    // new one.
    select(index);
}

void MarketingMixer::select(int index) {
    _selectedIndex = index;
    for (const auto& tab : _tabs)
        tab->setSelected(tab->id() == index);

    // Noted for `onCancel`, since the sliders overwrite the model as they move.
    _qualityOnOpening = record().recipeQuality();
    _priceOnOpening = record().conePrice;
    _product->setSelected(kBestQuality - _qualityOnOpening, false);
    // Prices are compared as whole cents, since doubles may miss each other: 1.3 - 1.1 is
    // 0.19999999999999996, yet it finds the row of 0.2 because both are 20 cents.
    const auto cents = [](double amount) { return std::lround(amount * 100); };
    const auto* change =
        std::ranges::find(kPriceChanges, cents(_priceOnOpening - G::model->globalConePrice()), cents);
    if (change != kPriceChanges.end())
        _price->setSelected(static_cast<int>(change - kPriceChanges.begin()), true);
    _promotion->setSelected(kNoPromotion, false);
    refreshLayout();
}

void MarketingMixer::onProductMove() {
    G::model->setRecipeQuality(_selectedIndex, kBestQuality - _product->selected());
    refreshLayout();
}

void MarketingMixer::onPriceMove() {
    // The change is taken from the global price, not from the present one, so moves do not add up.
    // The floor matters for low prices: 0.30 with a change of -0.50 gives 0.
    G::model->setConePrice(_selectedIndex,
                           std::max(0.0, G::model->globalConePrice() + kPriceChanges.at(_price->selected())));
    refreshLayout();
}

void MarketingMixer::onPromotionMove() {
    // Clearing first keeps one choice pending at most; "None" finds no promotion and so leaves
    // nothing pending.
    record().resetPromotions();
    if (const PromotionData* promotion = promotionAt(_promotion->selected()))
        record().buyPromotion(promotion->name);
    refreshLayout();
}

void MarketingMixer::onOk() {
    // Closing drops what is pending, so only this place's one choice can be.
    if (!G::model->payAndRedeemPromotions(_selectedIndex)) {
        // The payment did not go through, so the mixer stays open with its figures brought up to
        // date.
        refreshLayout();
        return;
    }
    hide(true);
    // Sent after `hide`, so that listeners find the mixer marked as hidden and its tabs restored.
    G::model->signal_onUpdate.dispatch();
}

// Only quality and price need writing back, as `hide` drops the pending promotion.
void MarketingMixer::onCancel() {
    G::model->setRecipeQuality(_selectedIndex, _qualityOnOpening);
    G::model->setConePrice(_selectedIndex, _priceOnOpening);
    hide(true);
}

// Looked up anew on each call, so that it follows the model's current day as well as the selected
// tab.
SimulationData& MarketingMixer::record() const {
    return todayAt(_selectedIndex);
}

} // namespace brenlow
