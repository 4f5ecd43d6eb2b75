#pragma once

#include "icecream/screens/controls/PanelScreen.h"
#include "icecream/screens/planning/CostLine.h"

namespace brenlow {

struct CarouselStyle {
    /// A path in the copy.
    std::string_view heading;
    double headingWidth = 100;
    std::string_view icon;
    /// What the item's picture lies on, and how far right and down on it.
    std::string_view mount;
    Point pictureInset;
    std::vector<RulePair> rules;
    CostLineStyle cost;
};

/// A panel that shows one item at a time, with its picture, title and cost. Two arrows step round the ring.
class CarouselScreen : public PanelScreen {
public:
    virtual int itemCount() const = 0;

protected:
    static constexpr Pop kPictureEntry{.delay = 0.18, .overshoot = 1.2, .from = 0.4, .startsHidden = true};

    void buildCarousel(const UIPositions::Section& at, const CarouselStyle& style);
    /// Fills the panel for `_currentItem`. When `animate` is set it also plays `playPaging`.
    virtual void refreshLayout(bool animate) = 0;
    void showItem(std::string_view picture, std::string_view title, double cost);

    // Each plays the carousel's own parts together with those that it is given.
    void enter(const std::vector<Motion>& extras);
    void playPaging(std::vector<Motion> motions, double costDelay);
    void leave(Children fading);

    int _currentItem = 0;

private:
    std::shared_ptr<Button> addArrow(std::string_view name, Point centre, int step, const char* sound);

    std::shared_ptr<Button> _prevButton;
    std::shared_ptr<Button> _nextButton;
    /// The item's image on its mount.
    std::shared_ptr<Sprite> _picture;
    std::shared_ptr<Image> _contentImage;
    std::shared_ptr<TextField> _titleText;
    std::shared_ptr<CostLine> _costSprite;
};

} // namespace brenlow
