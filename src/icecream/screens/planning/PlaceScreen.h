#pragma once

#include "icecream/screens/planning/CarouselScreen.h"

namespace brenlow {

class PlaceSlot;
class Quad;
struct PlaceData;

/// A carousel of the places above the three rental slots. The rent is paid when the day starts.
class PlaceScreen : public CarouselScreen {
public:
    void init() override;
    void transitionIn() override;
    void transitionOut() override;
    int itemCount() const override { return static_cast<int>(_places.size()); }

private:
    void buildLock();
    void buildRating();
    void buildSlots();
    void refreshLayout(bool animate) override;
    void markPrimarySlot();
    void onPrimaryButtonTriggered(const PlaceSlot& slot);
    void onRentButtonTriggered(PlaceSlot& slot);

    std::vector<const PlaceData*> _places;
    std::shared_ptr<Sprite> _lock;
    std::shared_ptr<Sprite> _ratingSprite;
    std::shared_ptr<Quad> _ratingBar;
    std::shared_ptr<TextField> _ratingText;
    std::shared_ptr<Sprite> _slotRow;
    std::vector<std::shared_ptr<PlaceSlot>> _slots;
};

} // namespace brenlow
