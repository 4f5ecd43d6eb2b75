/*
 * Pages through the places and rents the one on show into a slot. The model holds the rentals: a
 * press on a slot changes the model first, and the slot and the primary marks are then read back
 * from it. refreshLayout draws the place at _currentItem and writes to the lock and the rating, so
 * init() has to build those before it makes the first call.
 */
#include "icecream/screens/planning/PlaceScreen.h"

#include "icecream/model/Model.h"
#include "icecream/screens/controls/Sounds.h"
#include "icecream/screens/planning/PlaceSlot.h"
#include "platform/core/Text.h"
#include "platform/display/Quad.h"

namespace brenlow {

namespace {

constexpr Rect kPhoto{0, 0, 140, 80};
constexpr Point kPhotoInset{4, 3};
constexpr LabelStyle kCaption{116, 24, fonts::kText15, G::TEXT_COLOR_BROWN, HAlign::Right};
constexpr Point kRatingBarSize{74, 12};
constexpr Point kSlotRowAt{0, 180};
constexpr double kSlotY = 24;
constexpr double kSlotGap = 4;

// Indexed by the level itself: level 2 opens one slot, level 3 two and level 4 three. A level
// above 4 makes at() throw, so a new level needs an entry here.
constexpr std::array kOpenSlotsByLevel{1, 1, 1, 2, 3};

struct RatingBand {
    double from;
    Color color;
};

// Must run from the highest threshold down, because ratingColor takes the first band that the
// rating reaches.
constexpr std::array<RatingBand, 4> kRatingBands{
    {{0.8, 0x71FF61}, {0.6, 0xFFE51F}, {0.4, 0xFF8833}, {0.2, 0xFF543D}}};

// A rating of 0.65 misses 0.8 and takes the 0.6 band. Ratings above zero that miss the lowest
// band, such as 0.1, get the dark red, and zero gets black.
Color ratingColor(double rating) {
    for (const RatingBand& band : kRatingBands)
        if (rating >= band.from)
            return band.color;
    return rating > 0 ? 0xAD2828 : 0x000000;
}

bool isLocationLocked(const PlaceData& place) {
    return !G::IGNORE_LEVEL_REQUIREMENTS && G::model->level() < place.unlocked;
}

// Slots open in the order of their ids: when two are open, 0 and 1 pass and 2 is locked.
bool isSlotLocked(int slot) {
    return !G::IGNORE_LEVEL_REQUIREMENTS && slot >= kOpenSlotsByLevel.at(G::model->level());
}

const PlaceData* rentedPlace(int slot) {
    return G::model->getRentedLocation(G::model->currentDay(), slot);
}

} // namespace

void PlaceScreen::init() {
    CarouselScreen::init();
    _places = G::model->vars().places();
    buildCarousel(G::pos->LOCATION, {.heading = "GENERAL.LOCATION",
                                     .icon = "icon_location",
                                     .mount = "postcard_border",
                                     .pictureInset = kPhotoInset,
                                     .cost = {"GENERAL.PLACE_COST", kCaption, "menu_panel_02_slot6", 82}});
    buildLock();
    buildRating();
    buildSlots();
    // buildSlots makes each slot as not primary, so the model's choice has to be marked
    // afterwards.
    markPrimarySlot();
    refreshLayout(false);
}

void PlaceScreen::buildLock() {
    const auto veil = std::make_shared<Quad>(kPhoto.width, kPhoto.height, 0x000000);
    veil->setAlpha(0.5);
    const auto padlock = centredAt(_art.image("padlock"), kPhoto.center());
    _lock = _panel->addChild(makeGroup(G::pos->LOCATION["content_image"], {veil, padlock}));
    _lock->setTouchable(false);
}

void PlaceScreen::buildRating() {
    const auto& at = G::pos->LOCATION;
    const auto well = _art.image("menu_panel_01_slot0", at["rating_panel_image"]);
    _ratingBar = std::make_shared<Quad>(kRatingBarSize.x, kRatingBarSize.y, 0x000000);
    _ratingBar->setPosition(at["rating_bar"]);
    _ratingText =
        makeLabel({}, {well->width(), 22, fonts::kText15, G::TEXT_COLOR_WHITE}, at["rating_value_text"]);
    _ratingText->setName("rating");
    _ratingSprite = _panel->addChild(
        makeGroup(at["rating_sprite"], {makeLabel(copyText("GENERAL.RATING"), kCaption, at["rating_text"]),
                                        makeGroup(at["rating_panel"], {well, _ratingBar, _ratingText})}));
}

void PlaceScreen::buildSlots() {
    const double width = frameWidth(*_panel);
    Children members{makeLabel(copyText("GENERAL.RENT_THREE"), {width, 28, fonts::kText18})};
    for (int id = 0; id < SimulationData::kSlotCount; ++id) {
        const auto slot = std::make_shared<PlaceSlot>(id, rentedPlace(id), false, isSlotLocked(id));
        // Slot 1 sits in the middle of the panel, with slots 0 and 2 at 63 + 4 = 67 to its left
        // and right.
        slot->setPosition((width - PlaceSlot::kWidth) / 2 + (id - 1) * (PlaceSlot::kWidth + kSlotGap),
                          kSlotY);
        // The listeners capture the id and look the slot up when the event comes, so an id must
        // equal the slot's position in _slots.
        slot->addEventListener(PlaceSlot::kEventPrimaryButtonTriggered, *this,
                               [this, id] { onPrimaryButtonTriggered(*_slots[id]); });
        slot->addEventListener(PlaceSlot::kEventRentButtonTriggered, *this,
                               [this, id] { onRentButtonTriggered(*_slots[id]); });
        _slots.push_back(slot);
        members.push_back(slot);
    }
    _slotRow = _panel->addChild(makeGroup(kSlotRowAt, members));
}

void PlaceScreen::refreshLayout(bool animate) {
    const PlaceData& place = *_places.at(_currentItem);
    showItem(place.imageName, G::model->xmlCopy().entryById("PLACE.ITEM", place.order).title, place.cost);
    _lock->setVisible(isLocationLocked(place));

    // The sum can leave the range, as 0.9 + 0.2 = 1.1 does. It is clamped because it also serves
    // as the bar's horizontal scale, where 1 is the full width.
    const double rating = std::clamp(place.popularity + place.popularityAdded, 0.0, 1.0);
    _ratingText->setText(percentText(rating) + "%");
    _ratingBar->setColor(ratingColor(rating));
    // Without animation the bar takes its length at once. The text and the colour have changed by
    // now in both cases, so only the length is tweened.
    if (!animate)
        return _ratingBar->setScaleX(rating);
    const Motion barMoves{_ratingBar,
                          {},
                          TweenValues{.scaleX = rating},
                          {.duration = 0.4, .delay = 0.18, .ease = ease::strongOut}};
    playPaging({barMoves, popIn(_lock, {.overshoot = 1.2, .duration = 0.3, .from = 0.6})}, 0.2);
}

// With no current simulation the pointer is null, and each slot loses its mark.
void PlaceScreen::markPrimarySlot() {
    const SimulationData* primary = G::model->getCurrentSimulationData();
    for (const auto& slot : _slots)
        slot->setPrimary(primary && primary->slot == slot->id());
}

void PlaceScreen::onPrimaryButtonTriggered(const PlaceSlot& slot) {
    playEffect("click");
    Model& model = *G::model;
    // setPrimarySimulation wants the index of a simulation, which need not be the slot's id, so
    // the index is found through the place. The comparison relies on both sides pointing to the
    // same record.
    for (int index = 0; index < model.getSimulationCount(model.currentDay()); ++index)
        if (model.getSimulationData(model.currentDay(), index).location == slot.location())
            model.setPrimarySimulation(index);
    markPrimarySlot();
}

void PlaceScreen::onRentButtonTriggered(PlaceSlot& slot) {
    const PlaceData& shown = *_places.at(_currentItem);
    // A filled slot is emptied whichever place is on show and whatever is locked. An empty one
    // needs an open slot and an unlocked place before the model is asked at all, and a refusal
    // makes no sound here.
    if (slot.location()) {
        G::model->endRentLocation(slot.id());
        playEffect("rent_no");
    } else if (!slot.isLocked() && !isLocationLocked(shown) &&
               G::model->rentLocation(shown.name, slot.id())) {
        playEffect("rent_yes");
    }
    // Read back rather than assumed, so a refused rental leaves the slot as the model has it.
    slot.setLocation(rentedPlace(slot.id()));
    markPrimarySlot();
}

void PlaceScreen::transitionIn() {
    std::vector motions{
        popIn(_ratingSprite, {.delay = 0.22, .overshoot = 1}),
        popIn(_slotRow, {.delay = 0.28, .overshoot = 1}),
    };
    // The lock enters with the picture's timing, and only if refreshLayout has left it visible.
    if (_lock->isVisible())
        motions.push_back(popIn(_lock, kPictureEntry));
    enter(motions);
}

void PlaceScreen::transitionOut() {
    leave({_lock, _ratingSprite, _slotRow});
}

} // namespace brenlow
