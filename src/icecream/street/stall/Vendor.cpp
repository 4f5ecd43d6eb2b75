/*
 * Assembles the stall or the van as one stack of pictures and passes stall events on to the staff
 * in it. The constructor reads from the model what has been bought, picks the matching layout and
 * adds the pieces from back to front, since a later child is drawn over an earlier one. Purchases
 * are looked up only while it is being built, so a later one does not show on a vendor that
 * already stands.
 */
#include "icecream/street/stall/Vendor.h"

#include "icecream/model/G.h"
#include "icecream/model/GameClocks.h"
#include "icecream/model/Model.h"
#include "icecream/street/stall/Staff.h"
#include "platform/core/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "zq/common/ZqGlobals.h"
#include "zq/display/ZqAnimatedSprite.h"
#include "zq/loading/ZqAssetManager.h"
#include "zq/maths/Math2.h"

namespace brenlow {

namespace {

constexpr double kGapToLane = 8;
constexpr double kOpeningMilliseconds = 2000;

struct StaffLayout {
    /// A figure's feet are its own height above this.
    double line;
    double sellerX;
    double cashierX;
    double assistantX;
};

// On the van the line is 7 higher and the others keep further from the seller: the cashier stands
// 55 to the left instead of 30, the assistant 45 to the right instead of 30.
constexpr StaffLayout kStallStaff{.line = 115, .sellerX = 35, .cashierX = 5, .assistantX = 65};
constexpr StaffLayout kVanStaff{.line = 108, .sellerX = 35, .cashierX = -20, .assistantX = 80};

// Bottom-left corners.
constexpr Point kVanInside{-32, -61};
// The van's front reaches down to the base line, while its back wall ends 61 above it.
constexpr Point kVanOutside{-110, 0};

// A thing that stands on the vendor, with one place for each of the two layouts. The flag decides
// whether `art` is looked up as a single texture or as a run of frames.
struct Prop {
    /// Empty for what is always there.
    std::string_view upgrade;
    /// A picture's name, or the prefix of an animation's frames.
    std::string_view art;
    /// Bottom-left corners.
    Point onStall;
    Point onVan;
    bool isAnimated = false;
};

// The order here is also the drawing order: `addProps` walks the table from the top, so a later
// row covers an earlier one where they overlap.
constexpr Prop kProps[] = {
    {G::UPGRADE_CASH_MATIC, "cash-machine", {5, -63}, {-25, -63}},
    {G::UPGRADE_SUPER_STEREO, "Radio", {11, -140}, {-39, -148}, true},
    {G::UPGRADE_SWEETS_DISPENSER, "sweets", {70, -140}, {85, -148}},
    {G::UPGRADE_ICECREAM_DISPENSER, "blender", {-30, -64}, {30, -64}},
    {G::UPGRADE_FAST_ICECREAM_MAKER, "mixer", {-16, -63}, {44, -63}},
    {G::UPGRADE_SUN_COVER, "whole-canopy", {125, 2}, {143, 2}},
    {{}, "cones", {100, -63}, {116, -63}},
    {{}, "ice-cream", {66, -63}, {81, -63}},
};

// Top-left corners. The entertainer's frames reach well above his head and the scoops that he tosses, so
// that no frame cuts them off; his feet stand 5 below the base line.
constexpr Point kEntertainerShadow{181, 1};
constexpr Point kEntertainer{155, -133};
// From back to front, so the body covers both hands.
constexpr std::string_view kEntertainerLayers[] = {"promo_man_left_hand", "promo_man_right_hand",
                                                   "promo_man_body0001"};

/// What the settings do not list cannot have been bought.
template <class Record>
bool isPurchased(const Dictionary<Record>& records, std::string_view id) {
    const auto found = records.find(std::string(id));
    return found != records.end() && found->second.purchased;
}

std::shared_ptr<DisplayObject> makePicture(const TextureAtlas& atlas, std::string_view name) {
    return std::make_shared<Image>(atlas.getTexture(name));
}

// The prefix does double duty: it selects the frames in the atlas and names the animation that is
// then played.
std::shared_ptr<DisplayObject> makeLoop(const TextureAtlas& atlas, std::string_view prefix) {
    auto loop = std::make_shared<ZqAnimatedSprite>(&GameClocks::animationClock());
    loop->addAnimation(prefix, atlas.getTextures(prefix), G::ANIMATION_RATE);
    loop->playAnimation(prefix);
    return loop;
}

// A position is a piece's top left corner, so its height is taken off: a picture 40 high that
// stands at {5, -63} is placed at y -103.
void addStanding(Sprite& content, const std::shared_ptr<DisplayObject>& piece, Point bottomLeft) {
    content.addChild(piece)->setPosition(bottomLeft.x, bottomLeft.y - piece->height());
}

// Builds downwards from the roof at y 0, each level taking its y from the one above, so the
// positions must be set in this order. With a roof 50 high and pillars 60 high, the pillars start
// at 48 and the chassis at 48 + 60 - 2 = 106. The children's order is a separate matter: it lets
// the desk cover the chassis, and the chassis the feet of the pillars.
std::shared_ptr<DisplayObject> makeCart(const TextureAtlas& atlas) {
    constexpr double kOverlap = 2;
    constexpr double kLeftPillarX = 5.5;
    constexpr double kRightPillarInset = 15;
    constexpr Point kDeskFromChassis{-30, -5};

    auto cart = std::make_shared<Sprite>();
    const auto roof = cart->addChild(makePicture(atlas, "stall-roof"));
    const auto leftPillar = cart->addChild(makePicture(atlas, "stall-pillar"));
    const auto rightPillar = cart->addChild(makePicture(atlas, "stall-pillar"));
    const auto chassis = cart->addChild(makePicture(atlas, "chassis"));
    const auto desk = cart->addChild(makePicture(atlas, "stall-desk"));

    leftPillar->setPosition(kLeftPillarX, roof->height() - kOverlap);
    rightPillar->setPosition(chassis->width() - kRightPillarInset, leftPillar->y());
    chassis->setY(leftPillar->bounds().bottom() - kOverlap);
    // The desk sticks out 30 to the left of the chassis, and so beyond the cart's own x 0.
    desk->setPosition(chassis->position() + kDeskFromChassis);
    return cart;
}

// The display and the returned list get the figures in the same order, from back to front, which
// `Vendor::playAnimation` relies on to reach the seller first. The seller needs no purchase, so
// the list is never empty.
std::vector<std::shared_ptr<StaffFigure>> addStaff(Sprite& content, const TextureAtlas& atlas,
                                                   const StaffLayout& layout) {
    std::vector<std::shared_ptr<StaffFigure>> staff;
    const auto place = [&](const std::shared_ptr<StaffFigure>& figure, double x) {
        figure->setPivot(0, figure->height());
        figure->setPosition(x, layout.line);
        staff.push_back(figure);
    };
    const auto& records = Model::inst().vars().staffDict;
    if (isPurchased(records, G::STAFF_CASHIER))
        place(content.add<Cashier>(atlas), layout.cashierX);
    if (isPurchased(records, G::STAFF_ASSISTANT))
        place(content.add<Assistant>(atlas), layout.assistantX);
    place(content.add<Seller>(atlas), layout.sellerX);
    return staff;
}

void addProps(Sprite& content, const TextureAtlas& atlas, bool isVan) {
    for (const Prop& prop : kProps)
        if (prop.upgrade.empty() || isPurchased(Model::inst().vars().upgradesDict, prop.upgrade))
            addStanding(content, prop.isAnimated ? makeLoop(atlas, prop.art) : makePicture(atlas, prop.art),
                        isVan ? prop.onVan : prop.onStall);
}

void addEntertainer(Sprite& content, const TextureAtlas& atlas) {
    const auto inGame = G::assetManager->requireTextureAtlas(G::ATLAS_UI_INGAME);
    // The shadow comes from a different atlas than the man, and goes in first so that he is drawn
    // over it.
    content.addChild(makePicture(*inGame, "generic_shadow"))->setPosition(kEntertainerShadow);

    const auto entertainer = content.add<Sprite>();
    entertainer->setPosition(kEntertainer);
    for (const std::string_view prefix : kEntertainerLayers)
        entertainer->addChild(makeLoop(atlas, prefix));
}

} // namespace

Vendor::Vendor(const TextureAtlas& atlas, double x, double laneOffset) {
    const GameVars& vars = Model::inst().vars();
    const bool isVan = isPurchased(vars.upgradesDict, G::UPGRADE_ICECREAM_VAN);
    Sprite& content = *add<Sprite>();

    // Without a back wall, people in the far lanes would seem to walk through the van.
    if (isVan)
        addStanding(content, makePicture(atlas, "van-bg"), kVanInside);
    // The staff go in after the van's back wall but before its front, or before the cart, so that
    // the front covers them.
    _staff = addStaff(content, atlas, isVan ? kVanStaff : kStallStaff);
    if (isVan)
        addStanding(content, makePicture(atlas, "van-fg"), kVanOutside);
    else
        addStanding(content, makeCart(atlas), {});
    addProps(content, atlas, isVan);
    if (isPurchased(vars.staffDict, G::STAFF_ENTERTAINER))
        addEntertainer(content, atlas);

    setX(x);
    // For a lane 100 above the bottom of a stage 600 high, y is 600 - 100 - 8 = 492.
    Vendor::setY(ZqGlobals::stageHeight - laneOffset - kGapToLane);
    runtime().timers().setTimeout(*this, kOpeningMilliseconds, [this] { playAnimation(ANIMATION_START); });
}

void Vendor::playAnimation(std::string_view event) {
    // The seller stands in front, and hears first.
    for (auto figure = _staff.rbegin(); figure != _staff.rend(); ++figure)
        (*figure)->playAnimation(event);
}

void Vendor::setY(double y) {
    Sprite::setY(y);
    // The depth is worked out anew from y, which replaces anything that `setRenderDepth` has set
    // before.
    _renderDepth = Math2::toInt(y * kDepthPerPixel);
}

} // namespace brenlow
