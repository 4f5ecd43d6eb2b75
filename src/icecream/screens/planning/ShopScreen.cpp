/*
 * Shows an offer with its description and one button, and leaves it to the subclass to say what a
 * press does and whether an offer is taken. The subclass changes the model and then calls
 * confirmChoice, which redraws from the new state.
 */
#include "icecream/screens/planning/ShopScreen.h"

#include "icecream/model/Model.h"
#include "icecream/model/data/Money.h"
#include "icecream/screens/controls/Sounds.h"

namespace brenlow {

namespace {

constexpr Point kPictureInset{6, 1};
constexpr LabelStyle kDescription{.width = 167, .height = 40, .font = fonts::kText10, .fit = TextFit::Wrap};
constexpr LabelStyle kCaption{72, 28, fonts::kText20, G::TEXT_COLOR_WHITE};
constexpr double kCaptionY = 7;

} // namespace

void ShopScreen::init() {
    CarouselScreen::init();
    // The style holds a pointer to a member, through which each shop picks its own section of the
    // positions.
    const UIPositions::Section& at = G::pos->*_style.positions;
    buildCarousel(at, {_style.heading,
                       _style.headingWidth,
                       _style.icon,
                       "shop_window",
                       kPictureInset,
                       {{12, 155, 238}},
                       _style.cost});
    _descText = _panel->addChild(makeLabel({}, kDescription, at["description_text"]));
    _buyButton = _panel->addChild(pivoted(_art.button(_style.skins, at["buy_button"])));
    _buyButton->setName("buy");
    // The offer is looked up at the press, so the button acts on the one then on show.
    _buyButton->onTriggered(*this, [this] { onBuyButtonClick(shownOffer().name); });
    _buyButtonText =
        _buyButton->face().addChild(centredAcross(makeLabel({}, kCaption), _buyButton->width(), kCaptionY));

    // With no offers shownOffer() would throw, so the layout is left unfilled and the whole screen
    // ignores touches.
    if (_items.empty())
        setTouchable(false);
    else
        refreshLayout(false);
}

void ShopScreen::refreshLayout(bool animate) {
    const Offer& offer = shownOffer();
    const Copy::Entry entry = G::model->xmlCopy().entryAt(_style.entries, _currentItem);
    showItem(offer.imageName, entry.title, offer.cost);
    _descText->setText(entry.desc);

    const bool isTaken = alreadyPurchased(offer.name);
    _buyButtonText->setText(copyText(isTaken ? _style.boughtCaption : _style.buyCaption));
    toggleButton(*_buyButton, isTaken, money::covers(G::model->balance(), offer.cost));
    if (animate)
        playPaging({fadeIn(_descText, {.delay = 0.16})}, 0.18);
}

void ShopScreen::toggleButton(Button& button, bool isTaken, bool isAffordable) const {
    button.setSelected(isTaken);
    // With 30 in hand and a cost of 50, the button works only if the offer is already taken.
    button.setEnabled(isTaken || isAffordable);
}

void ShopScreen::confirmChoice(const std::string& name) {
    refreshLayout(false);
    // Still taken after the toggle means just taken; otherwise it was just given back.
    playEffect(alreadyPurchased(name) ? "rent_yes" : "rent_no");
}

void ShopScreen::transitionIn() {
    enter({fadeIn(_descText, {.delay = 0.24}), popIn(_buyButton, {.delay = 0.28, .overshoot = 2.4})});
}

void ShopScreen::transitionOut() {
    leave({_descText, _buyButton});
}

} // namespace brenlow
