/*
 * Gives the three people at the stall their pictures and moves, and turns stall events into those
 * moves. Each constructor hands StaffFigure the legs, the named moves and a fidget, whose name has
 * to be one of those moves. framesOf builds frame lists that play in another order, or linger,
 * where getTextures on a prefix would not do.
 */
#include "icecream/street/stall/Staff.h"

#include "icecream/street/stall/StallEvents.h"
#include "platform/display/TextureAtlas.h"

#include <iomanip>
#include <sstream>

namespace brenlow {

namespace {

/// Frame numbers from `first` to `last`, up or down, each shown `repeats` times.
struct Run {
    int first;
    int last;
    int repeats = 1;
};

// Runs are joined in the order given. {32, 29} yields 32, 31, 30, 29, and {6, 6, 22} yields frame
// 6 22 times.
std::vector<Texture> framesOf(const TextureAtlas& atlas, std::string_view prefix,
                              std::initializer_list<Run> runs) {
    std::vector<Texture> frames;
    for (const Run& run : runs) {
        const int step = run.last < run.first ? -1 : 1;
        // Ends one step past `last`, so `last` itself is included in either direction, and a run
        // with equal ends still yields its one number.
        for (int number = run.first; number != run.last + step; number += step) {
            std::ostringstream name;
            // Pads to four digits, as the atlas names need: 6 becomes "0006".
            name << prefix << std::setfill('0') << std::setw(4) << number;
            frames.insert(frames.end(), run.repeats, atlas.getTexture(name.str()));
        }
    }
    return frames;
}

constexpr std::string_view kServingFrames = "seller ice cream_serve crop";
constexpr std::string_view kCashierFrames = "cashier_2crop";
constexpr std::string_view kHelperLegs = "Cashier_legs";

} // namespace

// The idle move has 5 + 22 + 9 = 36 frames, with the long rest on frame 6. SERVE loops the first
// serving frame alone, while GIVE plays the whole set from the same prefix.
Seller::Seller(const TextureAtlas& atlas)
    : StaffFigure({
          .legs = atlas.getTexture("seller_legs"),
          .moves = {{IDLE, framesOf(atlas, "seller hand_idle_crop", {{1, 5}, {6, 6, 22}, {7, 15}})},
                    {.name = SERVE, .frames = framesOf(atlas, kServingFrames, {{1, 1}}), .loops = true},
                    {GIVE, atlas.getTextures(kServingFrames)},
                    {THANKS, atlas.getTextures("seller thanks crop")},
                    {CLAP, atlas.getTextures("seller hand_idle2_crop")}},
          .fidget = {.name = IDLE, .minimum = 4, .range = 6},
      }) {
    perform(THANKS);
}

// An event that matches none of the four still acts: it calls cancelReturn().
void Seller::playAnimation(std::string_view event) {
    if (event == StallEvents::ANIMATION_START)
        perform(CLAP);
    else if (event == StallEvents::ANIMATION_SERVE_START)
        hold(SERVE);
    else if (event == StallEvents::ANIMATION_GIVE_ICECREAM)
        hold(GIVE);
    else if (event == StallEvents::ANIMATION_THANKS)
        perform(THANKS);
    else
        cancelReturn();
}

// The idle move runs down from 32 to 28, rests there for 13 frames and runs back up, 21 frames in
// all.
Cashier::Cashier(const TextureAtlas& atlas)
    : StaffFigure({
          .legs = atlas.getTexture(kHelperLegs),
          .moves = {{ANIMATION_IDLE, framesOf(atlas, kCashierFrames, {{32, 29}, {28, 28, 13}, {29, 32}})},
                    {.name = ANIMATION_THANKS, .frames = atlas.getTextures(kCashierFrames), .loops = true}},
          .fidget = {.name = ANIMATION_IDLE, .minimum = 3, .range = 5},
      }) {}

// Unlike the seller, the cashier lets every other event pass without effect.
void Cashier::playAnimation(std::string_view event) {
    if (event == StallEvents::ANIMATION_THANKS)
        perform(ANIMATION_THANKS);
}

// Has one move, which is also the fidget, and shares the cashier's legs, set 10 to the left.
Assistant::Assistant(const TextureAtlas& atlas)
    : StaffFigure({
          .legs = atlas.getTexture(kHelperLegs),
          .legsX = -10,
          .moves = {{ANIMATION_READY, atlas.getTextures("assistant_1crop")}},
          .fidget = {.name = ANIMATION_READY, .minimum = 2.5, .range = 5},
      }) {}

} // namespace brenlow
