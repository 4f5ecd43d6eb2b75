/*
 * Layers the title scene from pictures placed by the stage's size, then keeps three vehicles
 * moving through it. The constructor fixes the layout once; afterwards only the traffic and the
 * logo's scale change. Nothing here listens for frames, so `moveTraffic` has to be called with the
 * seconds that have passed. `tubCentres` reads the same offsets that place the tubs, so whatever
 * is set out by it lines up with them.
 */
#include "icecream/screens/title/TitleBackdrop.h"

#include "platform/core/Runtime.h"
#include "platform/display/Tween.h"
#include "zq/common/ZqGlobals.h"
#include "zq/display/ZqTiledImage.h"

namespace brenlow {

namespace {

constexpr Point kTopLeft{0, 0};
constexpr Point kTopCentre{0.5, 0};
constexpr Point kTopRight{1, 0};
constexpr Point kBottomLeft{0, 1};
constexpr Point kBottomCentre{0.5, 1};
constexpr Point kBottomRight{1, 1};

/// Where the people and the lamp stand on the narrowest stage; a wider one keeps them with the middle of the
/// scene, and so clear of the logo, Play and the tubs.
constexpr std::pair<std::string_view, Point> kPavement[] = {
    {"light", {270, 125}}, {"woman-w-luggage", {120, 175}}, {"3-men", {292, 180}}, {"couple", {340, 190}}};
constexpr double kNarrowestMiddle = 240;
/// The signpost keeps to the left edge.
constexpr std::pair<std::string_view, Point> kSignpost{"signpost", {20, 80}};
/// Each tub's filling, in the order of the tubs.
constexpr std::string_view kFillings[] = {"gelato_strawberry", "gelato_pistachio", "gelato_lemon",
                                          "gelato_chocolate"};
/// The tubs' distances from the middle of the stage. The scene beyond them is drawn for tubs in the middle.
constexpr std::array<double, TitleBackdrop::kTubCount> kTubOffsets = {-150, -50, 50, 150};

constexpr double kCounterHeight = 33;
constexpr double kCounterOverhang = 50;
constexpr Point kSponsorShift{20, -40};
constexpr double kLogoTop = 5;
/// The logo's picture is this much wider than the name on it.
constexpr double kLogoMargins = 8;
constexpr double kLogoFitSeconds = 0.5;

// Speeds are pixels a second; a run-up is how far left of the stage a vehicle starts again.
constexpr double kCarSpeed = 50;
constexpr double kVespaSpeed = 40;
constexpr double kRedCarRunUp = 300;
constexpr double kVespaRunUp = 80;
constexpr double kRunUpSpread = 20;
constexpr double kGreenCarRunUp = 20;
constexpr double kOutOfSight = 10;

void driveLeft(DisplayObject& vehicle, double distance) {
    vehicle.setX(vehicle.x() - distance);
    if (vehicle.x() + vehicle.width() < -kOutOfSight)
        vehicle.setX(ZqGlobals::stageWidth + kGreenCarRunUp);
}

void driveRight(DisplayObject& vehicle, double distance, double runUp) {
    vehicle.setX(vehicle.x() + distance);
    if (vehicle.x() + kOutOfSight > ZqGlobals::stageWidth + vehicle.width())
        vehicle.setX(-(runUp + kRunUpSpread * runtime().random().next()));
}

} // namespace

TitleBackdrop::TitleBackdrop(const ArtKit& art) {
    setTouchable(false);
    // Later children cover earlier ones, so these calls run from the farthest layer to the
    // nearest.
    addStreet(art);
    addShopFront(art);
    addCounter(art);
}

void TitleBackdrop::addStreet(const ArtKit& art) {
    const auto sky = addChild(art.image("splash_sky"));
    // Only the sky is stretched to the stage. The scene keeps its proportions and stands on the
    // middle of the bottom edge.
    sky->setWidth(ZqGlobals::stageWidth);
    sky->setHeight(ZqGlobals::stageHeight);
    pin(art.image("splash_full_scene"), kBottomCentre, {ZqGlobals::stageCenterX, ZqGlobals::stageHeight});

    const auto addNamed = [&](std::string_view name, Point at) {
        auto image = addChild(art.image(name, at));
        image->setName(name);
        return image;
    };
    // The vehicles are added before the pavement's pictures, and so pass behind the people and the
    // lamp.
    _greenCar = addNamed("green-car", {200, 185});
    _redCar = addNamed("red-car", {250, 190});
    _vespa = addNamed("vespa", {20, 180});
    // With the stage's centre at 280 the shift is 40, which puts the lamp at 310 instead of 270.
    const Point shift{ZqGlobals::stageCenterX - kNarrowestMiddle, 0};
    for (const auto& [name, at] : kPavement)
        addNamed(name, at + shift);
    addNamed(kSignpost.first, kSignpost.second);
}

void TitleBackdrop::addShopFront(const ArtKit& art) {
    const double width = ZqGlobals::stageWidth;
    const double height = ZqGlobals::stageHeight;
    // The pivot is in a top corner, so the stretching goes downwards and the top edge stays at 0.
    pin(art.image("side_bar_strip_left"), kTopLeft, {0, 0})->setHeight(height);
    pin(art.image("side_bar_strip_right"), kTopRight, {width, 0})->setHeight(height);

    const auto sponsor = art.image("corvessi_logo");
    // On a stage of 480 by 320, a picture 100 wide has its bottom right corner at (400, 280).
    pin(sponsor, kBottomRight, Point{width - sponsor->width(), height} + kSponsorShift);
    const auto canopy = pin(art.image("top_canopy"), kTopCentre, {width / 2, 0});
    // Widened when too narrow, but not squeezed when too wide: the surplus then overhangs both
    // sides equally.
    canopy->setWidth(std::max(canopy->width(), width));

    _logo = art.image("logo");
    _logo->setName("logo");
    // The pivot in the middle lets `fitLogo` shrink the logo around its centre. A logo 90 high
    // gets y 50, which puts its top at 5.
    pin(_logo, {0.5, 0.5}, {width / 2, _logo->height() / 2 + kLogoTop});
}

void TitleBackdrop::addCounter(const ArtKit& art) {
    const auto centres = tubCentres();
    for (std::size_t tub = 0; tub < kTubCount; ++tub) {
        // The tubs stand on the counter's top edge. Each filling shares its container's foot and
        // is added after it, so it is drawn over it.
        const Point foot{centres[tub], ZqGlobals::stageHeight - kCounterHeight};
        pin(art.image("icecream_container"), kBottomCentre, foot);
        pin(art.image(kFillings[tub]), kBottomCentre, foot);
    }
    const auto front = pin(art.image("ticker_strip"), kBottomLeft, {0, ZqGlobals::stageHeight});
    front->setSmoothing(false);
    front->setWidth(ZqGlobals::stageWidth + kCounterOverhang);
    add<ZqTiledImage>(art.texture("counter_trim"), static_cast<int>(ZqGlobals::stageWidth))
        ->setY(ZqGlobals::stageHeight - kCounterHeight);
}

// With the stage's centre at 240 these are 90, 190, 290 and 390. They are worked out on every
// call, so the stage's size must be known by then.
std::array<double, TitleBackdrop::kTubCount> TitleBackdrop::tubCentres() {
    std::array<double, kTubCount> centres{};
    std::ranges::transform(kTubOffsets, centres.begin(),
                           [](double offset) { return ZqGlobals::stageCenterX + offset; });
    return centres;
}

// The pivot is set first, because the position then says where that pivot goes: fractions of (0.5,
// 1) put the middle of the bottom edge at the point.
std::shared_ptr<Image> TitleBackdrop::pin(std::shared_ptr<Image> image, Point fractions, Point at) {
    image->alignPivot(fractions.x, fractions.y);
    image->setPosition(at);
    return addChild(std::move(image));
}

void TitleBackdrop::moveTraffic(double seconds) {
    driveLeft(*_greenCar, kCarSpeed * seconds);
    driveRight(*_redCar, kCarSpeed * seconds, kRedCarRunUp);
    driveRight(*_vespa, kVespaSpeed * seconds, kVespaRunUp);
}

void TitleBackdrop::fitLogo(double width) {
    // Measured on the texture, as the picture's own width would include the scale of an earlier
    // fit. A texture 208 wide holds a name 200 wide, so a width of 150 gives 0.75. The limit of 1
    // keeps a small logo from being enlarged.
    const double scale = std::min(1.0, width / (_logo->texture().width() - kLogoMargins));
    tweenTo(*_logo, {.scale = scale}, {.duration = kLogoFitSeconds, .ease = ease::strongOut});
}

} // namespace brenlow
