/*
 * Dresses the four kinds of walker by putting frame-name prefixes together. A constructor without
 * a Look draws one index per table and delegates to the constructor with a Look. That one turns
 * the look into parts, through the partsOf overload for its type, and Figure loads and stacks
 * them. The tables rule both steps: their sizes set the range of the draws, and their entries
 * become pieces of frame names, so they must match the atlas.
 */
#include "icecream/street/characters/People.h"

#include "platform/core/Text.h"
#include "zq/maths/Math2.h"

#include <array>

namespace brenlow {

namespace {

// Two thirds of the walking rate, for all the man's layers and for the woman's body and dress.
constexpr double kSlowIdleRate = G::ANIMATION_RATE / 1.5;
constexpr double kQuickIdleRate = 15;

// Shadow corners are measured from the figure's origin, between the feet.
constexpr Point kGrownUpShadow{-18, -5};
constexpr Point kBoyShadow{-22, -5};
constexpr Point kGirlShadow{-26, -5};

template <class Table>
int drawFrom(const Table& table) {
    // Turns a draw that counts from 1 into an index: for a table of four, 1 to 4 become 0 to 3.
    // Adding an entry to a table is enough to have it drawn.
    return Math2::randomInt(static_cast<int>(table.size())) - 1;
}

/// For a layer that waits on one of its walking frames.
FigureFrames waitingOn(const char* frameNumber, const std::string& walk, std::string iceCream = {}) {
    // With "boy_hair_red" and "0011" the layer walks on "boy_hair_red" and waits on
    // "boy_hair_red0011".
    return {walk, walk + frameNumber, std::move(iceCream)};
}

// Holds std::string members, so its tables are const rather than constexpr and are filled at
// start-up. No man or woman may be built by another file's static initialiser, which might run
// first.
struct GrownUpSkin {
    FigureFrames body;
    FigureFrames arm;
};

// Plain pointers to literals let the children's tables be constexpr. There is no field for idle
// frames, because waitingOn derives them from the walking prefix.
struct ChildSkin {
    const char* body;
    const char* arm;
    const char* armWithIceCream;
};

// Shared by the boy and the girl, so an entry needs pictures under both "boy_hair_" and
// "girl_hair_".
constexpr std::array kChildHair{"black", "blonde", "brown", "red"};

// The man

/// One picture serves both skins: it holds only the arm's shadow and watch.
constexpr char kManIdleArm[] = "man_afroamerican_idle_front_arm0001";

const std::array<GrownUpSkin, 2> kManSkins{{
    {.body = {"head_afroamerican_rear_arm", "man_afroamerican_idle_head_rear_arm0001"},
     .arm = {"man_afroamerican_front_arm", kManIdleArm, "man_afroamerican_ice_cream"}},
    {.body = {"head_rear_arm_latino", "man_latino_idle_head_rear_arm0001"},
     .arm = {"front_arm_latino", kManIdleArm, "man_ice_cream_latino"}},
}};

// The colour goes into the walking and idle names of the trousers, the top and the sleeve, so a
// new outfit needs all six.
struct ManOutfit {
    const char* colour;
    /// Only a sleeve that reaches past the elbow has to bend with it.
    const char* sleeveWithIceCream = "";
};

constexpr std::array<ManOutfit, 3> kManOutfits{
    {{"beige", "man_beige_sleeve_icecream"}, {"blue"}, {"grey_black"}}};
constexpr std::array kManHair{"black", "short_black", "blonde", "brown"};

// The body has to come first, because Figure places the other layers by its corner. An index
// outside a table makes at() throw std::out_of_range; a negative one does so too, as it turns into
// a huge unsigned number.
std::vector<FigurePart> partsOf(const Man::Look& look) {
    const GrownUpSkin& skin = kManSkins.at(look.skin);
    const ManOutfit& outfit = kManOutfits.at(look.outfit);
    // Outfit 2 gives "man_grey_black" here and "man_idle_grey_black" below, so the trousers walk
    // on "man_grey_black_trousers" and wait on "man_idle_grey_black0001".
    const std::string walking = concat("man_", outfit.colour);
    const std::string idle = concat("man_idle_", outfit.colour);
    const char* hair = kManHair.at(look.hair);

    std::vector<FigurePart> parts{
        {.frames = skin.body},
        {.frames = {walking + "_trousers", idle + "0001"}, .isGrounded = true},
        {.frames = {walking + "_top", idle + "_top0001"}},
        {.frames = {concat("man_hair_", hair), concat("man_european_idle_hair_", hair, "0001")}},
        {.frames = skin.arm},
        {.frames = {walking + "_sleeve_top", idle + "_sleeve_top0001", outfit.sleeveWithIceCream}},
    };
    // Slows every layer in one place, a part added to the list above included.
    for (FigurePart& part : parts)
        part.idleRate = kSlowIdleRate;
    return parts;
}

// The woman

const std::array<GrownUpSkin, 2> kWomanSkins{{
    {.body = {"womanwalk_afroamerican_body", "woman_afroamerican_idle_body0001"},
     .arm = {"womanwalk_afroamerican_arm", "woman_afroamerican_idle_front_arm0001",
             "woman_afroamerican_ice_cream"}},
    {.body = {"womanwalk_latino_body", "woman_latino_idle_body0001"},
     .arm = {"womanwalk_latino_arm", "woman_latino_idle_front_arm0001", "woman_latino_ice_cream"}},
}};
constexpr std::array kWomanDresses{"black_orange", "black_white", "dark_blue", "red", "yellow_blue"};
// These follow "womanwalk_hair" without an underscore: entry 1 gives "womanwalk_hairblondlong".
constexpr std::array kWomanHair{"black", "blondlong", "blondshort", "brown", "red"};
constexpr std::array kWomanShoes{"black", "red"};

// None of her layers is grounded, so even the shoes share the body's top edge. Shifts count from
// the body's corner: with that at x = -20, the dress starts at -21 and the hair at -2.
std::vector<FigurePart> partsOf(const Woman::Look& look) {
    const GrownUpSkin& skin = kWomanSkins.at(look.skin);
    const char* shoes = kWomanShoes.at(look.shoes);
    return {
        {.frames = skin.body, .idleRate = kSlowIdleRate},
        {.frames = waitingOn("0001", concat("womanwalk_", kWomanDresses.at(look.dress), "_dress")),
         .idleRate = kSlowIdleRate,
         .shift = -1},
        {.frames = skin.arm},
        {.frames = {concat("womanwalk_", shoes, "_shoes"), concat("womanwalk_idle_", shoes, "_shoes0001")}},
        {.frames = waitingOn("0001", concat("womanwalk_hair", kWomanHair.at(look.hair))), .shift = 18},
    };
}

// The boy

constexpr std::array kBoySkins{
    ChildSkin{"latino_boy_head_rear_arm", "latino_boy_arm", "latino_boy_ice_cream"}};
constexpr std::array kBoyShirts{"orange", "white"};
constexpr std::array kBoyShoes{"brown", "red", "white"};
constexpr std::array kBoyTrousers{"beige", "brown", "green"};

// The trousers and the shoes stand on the ground, while the other layers share the body's top
// edge. Just the body waits at the quick rate; the rest keep the default.
std::vector<FigurePart> partsOf(const Boy::Look& look) {
    // Passed for each of his layers, so that they all wait in the same pose.
    constexpr const char* kStanding = "0011";
    const ChildSkin& skin = kBoySkins.at(look.skin);
    const std::string shirt = concat("boy_", kBoyShirts.at(look.shirt), "_shirt");
    return {
        {.frames = waitingOn(kStanding, skin.body), .idleRate = kQuickIdleRate},
        {.frames = waitingOn(kStanding, concat("boy_", kBoyTrousers.at(look.trousers), "_trousers")),
         .isGrounded = true},
        {.frames = waitingOn(kStanding, concat("boy_", kBoyShoes.at(look.shoes), "_shoes")),
         .isGrounded = true},
        {.frames = waitingOn(kStanding, shirt + "_top")},
        {.frames = waitingOn(kStanding, skin.arm, skin.armWithIceCream)},
        {.frames = waitingOn(kStanding, shirt + "_sleeve")},
        {.frames = waitingOn(kStanding, concat("boy_hair_", kChildHair.at(look.hair)))},
    };
}

// The girl

constexpr std::array kGirlSkins{
    ChildSkin{"latino_girl_head_rear_arm_legs", "latino_girl_arm", "latino_girl_ice_cream"}};
constexpr std::array kGirlOutfits{"girl_pink", "girl_yellow"};

// The sleeve comes after the arm so that it lies over it. Her outfit names already begin with
// "girl_", so outfit 0 gives "girl_pink_dress" with nothing put before it.
std::vector<FigurePart> partsOf(const Girl::Look& look) {
    constexpr const char* kStanding = "0005";
    const ChildSkin& skin = kGirlSkins.at(look.skin);
    const std::string outfit = kGirlOutfits.at(look.outfit);
    return {
        {.frames = waitingOn(kStanding, skin.body)},
        {.frames = waitingOn(kStanding, outfit + "_dress")},
        {.frames = waitingOn(kStanding, outfit + "_shoes"), .isGrounded = true},
        {.frames = waitingOn(kStanding, concat("girl_hair_", kChildHair.at(look.hair)))},
        {.frames = waitingOn(kStanding, skin.arm, skin.armWithIceCream)},
        {.frames = waitingOn(kStanding, outfit + "_sleeve")},
    };
}

} // namespace

// The draws must stand in the order of the fields of Look, since all are plain ints and a swap
// would still compile. Braces also fix the order of evaluation from left to right, so the random
// numbers are used up in that order.
Man::Man(const TextureAtlas& atlas)
    : Man(atlas, {drawFrom(kManSkins), drawFrom(kManOutfits), drawFrom(kManHair)}) {}

Man::Man(const TextureAtlas& atlas, const Look& look) : Figure(atlas, kGrownUpShadow, partsOf(look)) {}

Woman::Woman(const TextureAtlas& atlas)
    : Woman(atlas,
            {drawFrom(kWomanSkins), drawFrom(kWomanDresses), drawFrom(kWomanHair), drawFrom(kWomanShoes)}) {}

Woman::Woman(const TextureAtlas& atlas, const Look& look) : Figure(atlas, kGrownUpShadow, partsOf(look)) {}

// The skin table has one entry, yet it still takes a draw from the random numbers.
Boy::Boy(const TextureAtlas& atlas)
    : Boy(atlas, {drawFrom(kBoySkins), drawFrom(kChildHair), drawFrom(kBoyShirts), drawFrom(kBoyShoes),
                  drawFrom(kBoyTrousers)}) {}

Boy::Boy(const TextureAtlas& atlas, const Look& look) : Figure(atlas, kBoyShadow, partsOf(look)) {}

Girl::Girl(const TextureAtlas& atlas)
    : Girl(atlas, {drawFrom(kGirlSkins), drawFrom(kChildHair), drawFrom(kGirlOutfits)}) {}

Girl::Girl(const TextureAtlas& atlas, const Look& look) : Figure(atlas, kGirlShadow, partsOf(look)) {}

} // namespace brenlow
