#pragma once

#include "icecream/screens/controls/ArtKit.h"
#include "platform/display/TextField.h"

namespace brenlow {

struct PlaceData;

/// One of the three places that can be rented: its thumbnail, which makes it primary, above Add or Remove.
class PlaceSlot : public Sprite {
public:
    static constexpr std::string_view kEventPrimaryButtonTriggered = "event_primary_button_triggered";
    static constexpr std::string_view kEventRentButtonTriggered = "event_rent_button_triggered";
    static constexpr double kWidth = 63;

    /// `location` is null for an empty slot.
    PlaceSlot(int id, const PlaceData* location, bool isPrimary, bool isLocked);

    int id() const { return _id; }
    const PlaceData* location() const { return _location; }
    void setLocation(const PlaceData* location);
    bool isPrimary() const { return _marker->isVisible(); }
    void setPrimary(bool isPrimary) { _marker->setVisible(isPrimary); }
    bool isLocked() const { return _padlock->isVisible(); }
    void setLocked(bool isLocked) { _padlock->setVisible(isLocked); }

private:
    ArtKit _art;
    int _id;
    const PlaceData* _location = nullptr;
    std::shared_ptr<Button> _thumbnail;
    std::shared_ptr<Image> _marker;
    std::shared_ptr<Image> _padlock;
    std::shared_ptr<TextField> _caption;
};

} // namespace brenlow
