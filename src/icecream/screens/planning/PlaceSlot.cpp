/*
 * Draws a rental slot and turns presses on its two buttons into events, without touching the
 * model. The marker and the padlock are also the state itself, since isPrimary() and isLocked()
 * read their visibility.
 */
#include "icecream/screens/planning/PlaceSlot.h"

#include "icecream/model/data/Records.h"
#include "icecream/screens/controls/Labels.h"
#include "icecream/screens/controls/Placing.h"
#include "platform/core/Text.h"
#include "platform/display/Quad.h"

namespace brenlow {

namespace {

/// By a place's order.
constexpr std::array kThumbnails{"corvessi", "mumbai", "shanghai",     "nyc",        "rio",
                                 "paris",    "london", "madrid",       "milanduomo", "munich",
                                 "moscow",   "la",     "milannavigli", "tokyo",      "sydney"};
constexpr double kThumbnailHeight = 28;
constexpr double kPadlockY = 2;
constexpr SkinNames kRentSkins{"btn_location_add_off", "btn_location_add_over", "btn_location_add_dwn"};
constexpr Point kRentButtonAt{-1, 27};
constexpr Point kCaptionAt{0, 5};

} // namespace

PlaceSlot::PlaceSlot(int id, const PlaceData* location, bool isPrimary, bool isLocked) : _id(id) {
    // The order of adding is the order of drawing: the thumbnail covers the vacant picture, and
    // the marker and the padlock lie over the thumbnail.
    add<Quad>(kWidth, kThumbnailHeight, G::TEXT_COLOR_BROWN);
    addChild(_art.image("location_slot_vacant"));
    _thumbnail = add<Button>(ButtonSkins{});
    _thumbnail->setName(concat("primary_", id));
    _thumbnail->onTriggered(*this, [this] { dispatchEventWith(kEventPrimaryButtonTriggered); });
    _marker = addChild(_art.image("location_thumbnail_mini_primary"));
    _padlock = addChild(centredAcross(_art.image("padlock"), kWidth, kPadlockY));

    const auto rent = addChild(_art.button(kRentSkins, kRentButtonAt));
    rent->setName(concat("rent_", id));
    rent->onTriggered(*this, [this] { dispatchEventWith(kEventRentButtonTriggered); });
    _caption = rent->face().addChild(
        makeLabel({}, {rent->width(), 28, fonts::kText15, G::TEXT_COLOR_WHITE}, kCaptionAt));

    // These write to the children made above, so they come last.
    setLocation(location);
    setPrimary(isPrimary);
    setLocked(isLocked);
}

// Null hides the thumbnail, which uncovers the vacant picture; its old skins stay on until the
// next place replaces them. A place of order 1 gets "location_thumbnail_mini_mumbai", and an order
// above 14 makes at() throw.
void PlaceSlot::setLocation(const PlaceData* location) {
    _location = location;
    _thumbnail->setVisible(location != nullptr);
    if (location)
        _thumbnail->setSkins(
            {_art.texture(concat("location_thumbnail_mini_", kThumbnails.at(location->order)))});
    _caption->setText(copyText(location ? "GENERAL.REMOVE" : "GENERAL.ADD"));
}

} // namespace brenlow
