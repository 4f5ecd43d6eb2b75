/*
 * Registers sheets of walking and waiting people, and views of the vendor at a stall or van. Both
 * kinds are laid on blankCanvas(), with no trading day started, and both move the shared animation
 * clock by hand to choose the moment that the picture catches. stallScene() equips the model
 * before it adds the vendor.
 */
#include "gallery/Gallery.h"
#include "icecream/simulation/Customer.h"
#include "icecream/street/characters/People.h"
#include "icecream/street/stall/Vendor.h"
#include "zq/loading/ZqAssetManager.h"

namespace brenlow::gallery {

namespace {

constexpr Color kPaving = 0xEADBC0;
constexpr Color kSky = 0xBFDDEA;
constexpr int kColumns = 12;

/// Puts a figure in a cell of a sheet of three rows.
void pose(Figure& figure, int column, int row, std::string_view animation) {
    figure.setScale(G::SCALES[2]);
    // On a stage 1260 wide, column 0 stands at x = 100 and column 11 at 1200. The rows are at y =
    // 102, 206 and 310.
    figure.setPosition((column + 1) * mainStage().stageWidth() / (kColumns + 0.6), 102 + 104 * row);
    figure.playAnimation(animation);
}

/// Every frame of the walk, without and with an ice cream, above a row of people waiting in random clothes.
template <class Person>
void showSheet(GameDriver& game) {
    Sprite& canvas = blankCanvas(game, kPaving);
    const auto atlas = G::assetManager->requireTextureAtlas(G::ATLAS_CUSTOMERS);
    // Each column starts a frame after the one to its right.
    for (int column = kColumns - 1; column >= 0; --column) {
        // The clock moves on before each column is added, so at the end column 11 has seen 11
        // steps and column 0 none. The small surplus over one frame keeps rounding from leaving a
        // figure on the frame before.
        GameClocks::animationClock().advanceTime(1.001 / G::ANIMATION_RATE);
        const typename Person::Look look;
        pose(*canvas.add<Person>(*atlas, look), column, 0, Customer::kAnimationWalk);
        pose(*canvas.add<Person>(*atlas), column, 1, Customer::kAnimationWalkIcecream);
        pose(*canvas.add<Person>(*atlas), column, 2, Customer::kAnimationIdle);
    }
}

// Two independent choices, which the four stall scenes combine in every way.
enum class Vehicle { stall, van };
enum class Fittings { bare, everything };

Scene stallScene(Vehicle vehicle, Fittings fittings) {
    return [=](GameDriver& game) {
        Sprite& canvas = blankCanvas(game, kSky);
        Model& model = game.model();
        model.startGame();
        model.giveBalance(1e6);
        const bool hasEverything = fittings == Fittings::everything;
        // The van depends on the vehicle alone and the other upgrades on the fittings alone. So
        // "stall/van-bare" asks for the van and nothing else, and "stall/everything" for all but
        // the van.
        for (const auto& [id, upgrade] : model.vars().upgradesDict)
            if (id == G::UPGRADE_ICECREAM_VAN ? vehicle == Vehicle::van : hasEverything)
                model.buyUpgrade(id);
        for (const auto& [id, staff] : model.vars().staffDict)
            model.hireStaff(staff, hasEverything);

        // Added after the purchases, so the vendor is built on a model that is already fitted out.
        canvas.add<Vendor>(*G::assetManager->requireTextureAtlas(G::ATLAS_SELLER), 170, G::LANES[1])
            ->playAnimation(hasEverything ? Vendor::ANIMATION_GIVE_ICECREAM : Vendor::ANIMATION_SERVE_START);
        // Moves past the start of the animation, so that the picture shows it under way.
        GameClocks::animationClock().advanceTime(1.3);
    };
}

const Scenes figures{
    {"figures/man", showSheet<Man>},
    {"figures/woman", showSheet<Woman>},
    {"figures/boy", showSheet<Boy>},
    {"figures/girl", showSheet<Girl>},
    {"stall/bare", stallScene(Vehicle::stall, Fittings::bare)},
    {"stall/everything", stallScene(Vehicle::stall, Fittings::everything)},
    {"stall/van-bare", stallScene(Vehicle::van, Fittings::bare)},
    {"stall/van-everything", stallScene(Vehicle::van, Fittings::everything)},
};

} // namespace

} // namespace brenlow::gallery
