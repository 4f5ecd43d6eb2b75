/*
 * Checks by arithmetic, with no drawing, that the scenery's landmarks stay clear of what could
 * hide them on stages from 480 to 960 wide. The fixture first plays up to a fully bought stall and
 * notes how far right it reaches at each place. The tests then build a place's background anew for
 * each width, find pieces by name and turn a distance inside a picture into a stage x.
 * ZqGlobals::stageWidth is shared state that has to be set before makeBackground(), since the
 * layout follows from it.
 */
#include "harness/GameDriver.h"
#include "icecream/street/backgrounds/BackgroundObject.h"
#include "icecream/street/backgrounds/Backgrounds.h"
#include "icecream/street/stall/Vendor.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "zq/common/ZqGlobals.h"
#include "zq/loading/ZqAssetManager.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <cmath>
#include <map>

namespace brenlow {
namespace {

constexpr int kNarrowest = 480;
constexpr int kWidest = 960;

/// Where a landmark stands: the picture that holds it, and how far into that picture (in the picture's own
/// logical pixels) its foot begins.
struct Landmark {
    const char* placeId;
    const char* key;
    double footFrom = 0;
    const char* what;
};

// clang-format off
constexpr std::array kLandmarks{
    Landmark{G::LOCATION_MILANO_NAVIGILI, "tram-stop", 0, "the tram stop"},
    Landmark{G::LOCATION_NEW_YORK, "statue-of-liberty", 0, "the Statue of Liberty"},
    Landmark{G::LOCATION_PARIS, "tower", 70, "the Eiffel Tower's legs"},
    Landmark{G::LOCATION_PIAZZA_DUOMO, "ra-cathedral", 0, "the cathedral"},
    Landmark{G::LOCATION_RIO, "god", 169, "the Christ's pedestal"},
    Landmark{G::LOCATION_SHANGHAI, "island", 90, "the TV tower's legs"},
    Landmark{G::LOCATION_SYDNEY, "la-opera-left", 0, "the Opera House"},
    Landmark{G::LOCATION_SYDNEY, "bridge-right", 497, "the bridge's nearer pylon"},
    Landmark{G::LOCATION_TOKYO, "city", 584, "the Skytree"},
    Landmark{G::LOCATION_TOKYO, "archway", 0, "the shrine gate"},
};
// clang-format on

/// The grandest stall, with a place's scenery laid out on stages of every width.
class LandmarksTest : public testing::Test {
protected:
    // The purchases come before the measuring, because each Vendor is built from what the model
    // holds at that moment. The van is bought only at the start of the second pass, so the first
    // one still measures the cart.
    LandmarksTest() {
        game.reachTitle();
        game.buyEverything(false);
        // The stall's right edge at each place, with its sun cover, as a cart and then as a van.
        for (const bool hasVan : {false, true}) {
            if (hasVan) {
                EXPECT_TRUE(GameDriver::model().buyUpgrade(G::UPGRADE_ICECREAM_VAN));
            }
            for (const Landmark& landmark : kLandmarks) {
                const double x = GameDriver::model().vars().placeDict.at(landmark.placeId).vendorX;
                const auto stall = std::make_shared<Vendor>(
                    *G::assetManager->requireTextureAtlas(G::ATLAS_SELLER), x, G::LANES[1]);
                double& edge = _stallsEdge[landmark.placeId];
                // A new entry starts at 0, and the larger of cart and van stays. A place listed
                // twice, such as Tokyo, is simply measured again with the same outcome.
                edge = std::max(edge, stall->bounds().right());
                stall->dispose();
            }
        }
    }

    // The width is a global that outlives the fixture, so it is put back for whichever test runs
    // next.
    ~LandmarksTest() override { ZqGlobals::stageWidth = kNarrowest; }

    double stallsEdge(const char* placeId) const { return _stallsEdge.at(placeId); }

    /// The baked description on a blank page, since no pixel is looked at.
    TextureAtlas atlasOf(std::string_view placeId) const {
        pugi::xml_document file;
        const auto path = runtime().applicationFolder() / "assets" / "textures" / "simulation" / "1x" /
                          concat(placeId, ".xml");
        // An ASSERT cannot be used here, as it returns without a value and this method has one to
        // return.
        EXPECT_TRUE(file.load_file(path.c_str()));
        return {Texture::fromBitmap(_page, 1), file.document_element()};
    }

    GameDriver game;

private:
    std::map<std::string, double, std::less<>> _stallsEdge;
    std::shared_ptr<const Bitmap> _page = std::make_shared<Bitmap>(kMaxImageSide, kMaxImageSide);
};

TEST_F(LandmarksTest, EveryLandmarkStandsRightOfTheGrandestStallAtEveryWidth) {
    for (const Landmark& landmark : kLandmarks) {
        // Guards the comparison below: if the edge were measured without the cover, the landmarks
        // would pass too easily.
        ASSERT_GT(stallsEdge(landmark.placeId), 300) << "the sun cover is not part of the stall";
        const TextureAtlas atlas = atlasOf(landmark.placeId);
        // Each whole width is tried, because pieces anchored left, centre and right drift apart at
        // different rates and could meet at some width in between.
        for (int width = kNarrowest; width <= kWidest; ++width) {
            ZqGlobals::stageWidth = width;
            const auto scenery = makeBackground(landmark.placeId, atlas);
            const auto& pieces = scenery->background()->children();
            const auto piece = std::ranges::find_if(
                pieces, [&](const auto& candidate) { return candidate->name() == landmark.key; });
            ASSERT_NE(piece, pieces.end()) << landmark.key;
            const auto& image = dynamic_cast<const Image&>(**piece);
            // footFrom is in the picture's pixels, so it is scaled before it is added. With x 300,
            // footFrom 70 and a scale of 1.5 the foot is at 405.
            const double foot = image.x() + landmark.footFrom * image.scaleX();
            scenery->dispose();
            if (foot < stallsEdge(landmark.placeId)) {
                ADD_FAILURE() << landmark.what << " at x " << foot << ", behind the stall, which reaches "
                              << stallsEdge(landmark.placeId) << ", on a stage " << width << " wide";
                // One report per landmark is enough; the neighbouring widths would most likely
                // fail in the same way. The scenery is already disposed of by now.
                break;
            }
        }
    }
}

/// Where the harbour's pieces begin and end, in their pictures' own logical pixels.
constexpr double kBridgesEnd = 850.5; // the Brooklyn anchorage, in "bridge_city"
constexpr double kIslandFrom = 5;     // in "statue-of-liberty"
constexpr double kIslandTo = 31;
constexpr double kHouseFrom = 2;      // its cornice, in "ra_house"
constexpr double kWalkSignalFrom = 9; // the signal's box, in "crosswalk_sign"

TEST_F(LandmarksTest, TheStatuesIslandLiesInOpenWaterBetweenTheBridgeAndTheHouseAtEveryWidth) {
    const TextureAtlas atlas = atlasOf(G::LOCATION_NEW_YORK);
    for (int width = kNarrowest; width <= kWidest; ++width) {
        ZqGlobals::stageWidth = width;
        const auto scenery = makeBackground(G::LOCATION_NEW_YORK, atlas);
        // A copy, so that the middle objects can be appended without changing the background's own
        // children.
        Sprite::Children pieces = scenery->background()->children();
        pieces.insert(pieces.end(), scenery->midOjects().begin(), scenery->midOjects().end());
        const auto at = [&pieces](std::string_view key, double from) {
            const auto piece =
                std::ranges::find_if(pieces, [&](const auto& each) { return each->name() == key; });
            // A piece that is not found yields NaN instead of ending the test, and the check below
            // turns that into a failure.
            return piece == pieces.end() ? std::nan("") : (*piece)->x() + from * (*piece)->scaleX();
        };
        const double islandFrom = at("statue-of-liberty", kIslandFrom);
        const double islandTo = at("statue-of-liberty", kIslandTo);
        const double bridgesEnd = at("bridge_city", kBridgesEnd);
        const double houseFrom = at("ra_house", kHouseFrom);
        const double signalFrom = at("crosswalk_sign", kWalkSignalFrom);
        scenery->dispose();
        // Written as the negation of what must hold, because each comparison with NaN is false: a
        // missing piece makes the inner condition false and is reported. Spelled out as
        // "bridgesEnd >= islandFrom || ...", the check would let NaN pass unnoticed.
        if (!(bridgesEnd < islandFrom && islandTo < houseFrom && islandTo < signalFrom)) {
            ADD_FAILURE() << "on a stage " << width << " wide, the island spans x " << islandFrom << " to "
                          << islandTo << ", the bridge ends at " << bridgesEnd << ", the house begins at "
                          << houseFrom << " and the walk signal at " << signalFrom;
            break;
        }
    }
}

} // namespace
} // namespace brenlow
