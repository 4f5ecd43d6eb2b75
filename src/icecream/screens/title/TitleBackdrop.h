#pragma once

#include "icecream/screens/controls/ArtKit.h"

#include <array>

namespace brenlow {

/// The view from behind the gelateria's counter: the street and its traffic, the awning, the logo and the
/// tubs. It takes no touches.
class TitleBackdrop : public Sprite {
public:
    static constexpr std::size_t kTubCount = 4;

    explicit TitleBackdrop(const ArtKit& art);

    /// The middle of each tub on the counter, across the stage, from the left.
    static std::array<double, kTubCount> tubCentres();

    void moveTraffic(double seconds);
    /// Shrinks the logo, should it be wider than this, so that nothing hides the name.
    void fitLogo(double width);

private:
    void addStreet(const ArtKit& art);
    void addShopFront(const ArtKit& art);
    void addCounter(const ArtKit& art);
    /// Adds a picture with the given fractions of its extent at a point.
    std::shared_ptr<Image> pin(std::shared_ptr<Image> image, Point fractions, Point at);

    std::shared_ptr<Image> _greenCar;
    std::shared_ptr<Image> _redCar;
    std::shared_ptr<Image> _vespa;
    std::shared_ptr<Image> _logo;
};

} // namespace brenlow
