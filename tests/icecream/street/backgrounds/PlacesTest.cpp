/*
 * Builds street scenes from the baked atlas descriptions and checks which pictures they show,
 * where the pieces stand and how they move when time is fed in by hand. A test loads an atlas and
 * makes the scenery from it, mostly through build(), then looks pieces up by name with piece(),
 * which searches what pieces() gathers from the scenery's layers. scenery->update() moves things
 * on by the time it is given. The stage width has to be set before the scenery is made, because
 * the layout follows from it.
 */
#include "harness/TestRuntime.h"
#include "icecream/street/backgrounds/BackgroundObject.h"
#include "icecream/street/backgrounds/Backgrounds.h"
#include "platform/core/Files.h"
#include "platform/display/Sprite.h"
#include "zq/audio/ZqSoundController.h"
#include "zq/common/ZqGlobals.h"
#include "zq/loading/ZqAssetManager.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <set>

namespace brenlow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr double kStageWidth = 520;
// Stands for the top of the random range, which excludes 1 itself.
constexpr double kAlmostOne = 0.999999;
constexpr std::array kPlaceIds = {"corvessi",      "london", "losangeles",     "madrid",   "piazza_duomo",
                                  "milan_navigli", "moscow", "mumbai",         "munich",   "new_york",
                                  "paris",         "tokyo",  "rio_de_janeiro", "shanghai", "sydney"};

class PlacesTest : public testing::Test {
protected:
    // Runs anew for each test, so a test that narrows the stage does not pass its width on to the
    // next one here.
    PlacesTest() { ZqGlobals::stageWidth = kStageWidth; }

    /// The baked description on a blank page of the largest size allowed, since no pixel is looked at.
    void loadAtlas(std::string_view placeId, double scale = 1, const char* withoutKey = "") {
        pugi::xml_document file;
        // A failed ASSERT leaves only this method, not its caller. If no atlas was loaded before,
        // build() then throws at atlas.value().
        ASSERT_TRUE(
            file.load_file(asset(concat("textures/simulation/", scale, "x/", placeId, ".xml")).c_str()));
        pugi::xml_node description = file.document_element();
        // Taking the element out before the atlas is built makes its picture unknown to the atlas.
        // When no element matches, pugixml gets a null node to remove and leaves the description
        // as it is.
        description.remove_child(description.find_child_by_attribute("name", withoutKey));
        atlas.emplace(Texture::fromBitmap(_page, scale), description);
    }

    void build(std::string_view placeId, double scale = 1) {
        loadAtlas(placeId, scale);
        scenery = makeBackground(placeId, atlas.value());
    }

    Sprite::Children pieces() const {
        Sprite::Children all = scenery->background()->children();
        all.insert(all.end(), scenery->midOjects().begin(), scenery->midOjects().end());
        // A place may have no foreground, in which case this is null.
        if (const auto& front = scenery->foreground())
            all.insert(all.end(), front->children().begin(), front->children().end());
        return all;
    }

    // Returns the first piece of that name, going from the background forward. The list is a
    // temporary, so the reference lives on through the scenery; fetch it again after another
    // build(). An unknown name throws, which gtest reports as a failure.
    Image& piece(std::string_view key) const {
        for (const auto& candidate : pieces())
            if (candidate->name() == key)
                return dynamic_cast<Image&>(*candidate);
        throw std::out_of_range(concat("no piece ", key));
    }

    int depthOf(std::string_view key) const {
        return dynamic_cast<BackgroundObject&>(piece(key)).renderDepth();
    }

    static std::filesystem::path asset(const std::string& name) {
        return runtime().applicationFolder() / "assets" / name;
    }

    // Declared ahead of the atlas and the scenery so that it is destroyed after them, as members
    // go in reverse order.
    TestRuntime run;
    std::optional<TextureAtlas> atlas;
    std::unique_ptr<IBackground> scenery;

private:
    std::shared_ptr<const Bitmap> _page = std::make_shared<Bitmap>(kMaxImageSide, kMaxImageSide);
};

TEST_F(PlacesTest, EveryPlaceUsesExactlyItsAtlasAtEveryScale) {
    for (const char* placeId : kPlaceIds) {
        for (const double scale : {1.0, 1.4, 2.0}) {
            SCOPED_TRACE(concat(placeId, " at ", scale));
            build(placeId, scale);
            std::set<std::string> shown;
            for (const auto& each : pieces())
                shown.insert(each->name());
            // Fails both for a picture that no piece uses and for a piece that the atlas does not
            // list. The set folds repeated names and iterates in sorted order, and the matcher
            // compares in order, so getNames() has to be sorted too.
            EXPECT_THAT(shown, testing::ElementsAreArray(atlas->getNames()));
        }
    }
    EXPECT_THAT(run.errors, IsEmpty());
}

TEST_F(PlacesTest, EveryMoverStartsInViewOnTheNarrowestStage) {
    ZqGlobals::stageWidth = 480;
    for (const char* placeId : kPlaceIds) {
        build(placeId);
        std::map<std::shared_ptr<DisplayObject>, Rect> starts;
        for (const auto& each : pieces())
            starts[each] = each->bounds();
        // A short step is enough to tell movers from fixed pieces: whatever has other bounds
        // afterwards is a mover.
        scenery->update(0.1);
        for (const auto& [each, start] : starts) {
            const bool isInView = !start.intersected({0, 0, 480, 320}).isEmpty();
            // Fixed pieces may lie outside the narrowest stage, since a wider one can uncover
            // them; a mover may not start there.
            EXPECT_TRUE(isInView || each->bounds() == start) << placeId << ": " << each->name();
        }
    }
}

TEST_F(PlacesTest, PiecesFollowTheirAnchorsOnAWiderStage) {
    ZqGlobals::stageWidth = 480;
    build("piazza_duomo");
    // Looks the pieces up on each call, so the second call reads the rebuilt scenery and not the
    // one it replaced.
    const auto lefts = [this] {
        return std::array{piece("la-gallery").x(), piece("houses").x(), piece("ra-house").x()};
    };
    const auto narrow = lefts();

    ZqGlobals::stageWidth = 520;
    build("piazza_duomo");
    // The stage grows by 40: a piece anchored left stays, a centred one moves by half of that, and
    // one anchored right by the whole.
    EXPECT_THAT(lefts(), ElementsAre(narrow[0], narrow[1] + 20, narrow[2] + 40));
    EXPECT_DOUBLE_EQ(piece("sky-strip").width(), 570);
    EXPECT_FALSE(piece("sky-strip").isSmoothed());
    EXPECT_EQ(scenery->foreground(), nullptr);
}

TEST_F(PlacesTest, AMoverThatHasLeftJumpsToItsReentry) {
    /// A distance on the stage, plus a number of the mover's own widths.
    struct Mark {
        double x = 0;
        double widths = 0;
    };
    // Past exit, a mover jumps to nearestReentry plus a random share of furthestBeyond, whose sign
    // points away from the stage. For red-car that is from -301 to almost -420; with 0 the landing
    // point is fixed.
    const struct {
        const char* placeId;
        const char* key;
        double speed;
        Mark exit, nearestReentry;
        double furthestBeyond;
    } rules[] = {
        {"corvessi", "wide-clouds", -1, {-10, -1}, {kStageWidth + 10}, 0},
        {"corvessi", "green-car", -100, {-100, -1}, {kStageWidth + 21}, 99},
        {"corvessi", "red-car", 100, {kStageWidth + 100}, {-301}, -119},
        {"milan_navigli", "vespa", 80, {kStageWidth - 10, 1}, {-81}, -169},
        {"milan_navigli", "boat", 30, {kStageWidth - 10}, {-81, -1}, -169},
        {"milan_navigli", "tram", -28, {-10, -1}, {kStageWidth + 41}, 169},
        {"mumbai", "ship-2", 5, {kStageWidth + 10, 1}, {-10}, 0},
    };
    for (const auto& rule : rules) {
        for (const double draw : {0.0, kAlmostOne}) {
            SCOPED_TRACE(concat(rule.key, " drawing ", draw));
            build(rule.placeId);
            Image& mover = piece(rule.key);
            const auto at = [&](Mark mark) { return mark.x + mark.widths * mover.width(); };
            run.random = ScriptedRandom(1);
            // Scripted after the build, so that nothing drawn while building can use these values
            // up.
            run.random.script({draw, draw});

            // One and a half frames short of the exit, so that the first frame ends just before it
            // and the second crosses it. For red-car, whose exit is 620, that is 618.5, then
            // 619.5, then the jump.
            mover.setX(at(rule.exit) - rule.speed * 0.015);
            scenery->update(0.01);
            EXPECT_NEAR(mover.x(), at(rule.exit) - rule.speed * 0.005, 1e-9);
            scenery->update(0.01);
            // The half frame travelled past the exit is dropped: for red-car it would be 0.5, far
            // above the tolerance.
            EXPECT_NEAR(mover.x(), at(rule.nearestReentry) + draw * rule.furthestBeyond, 1e-3);
        }
    }
}

TEST_F(PlacesTest, TheTramWaitsAtItsStopOnEveryPass) {
    build("milan_navigli");
    Image& tram = piece("tram");
    const double stop = kStageWidth - 139;
    scenery->update(1);
    // The tram moves 28 to the left per unit of time, so it set out from kStageWidth - 90.
    EXPECT_NEAR(tram.x(), kStageWidth - 118, 1e-9);
    scenery->update(1);
    // A full step would end at kStageWidth - 146, beyond the stop, so the tram is held at the stop
    // itself.
    EXPECT_EQ(tram.x(), stop);
    scenery->update(14.9);
    EXPECT_EQ(tram.x(), stop);
    scenery->update(0.2);
    // The wait is over after 14.9 + 0.2, and this further frame makes sure that the tram has
    // moved.
    scenery->update(1);
    EXPECT_LT(tram.x(), stop);

    // Out at the left, in again at the right, and a long frame still ends at the stop.
    scenery->update(100);
    EXPECT_GT(tram.x(), kStageWidth);
    scenery->update(100);
    EXPECT_EQ(tram.x(), stop);
}

TEST_F(PlacesTest, ALongFrameCarriesNoOvershootAndSomeMoversNeverReturn) {
    build("corvessi");
    scenery->update(5000);
    // The clouds drift 1 per unit of time and leave long before 5000 is up, yet they stand exactly
    // at the reentry point: the rest of the frame is not spent on moving further.
    EXPECT_EQ(piece("wide-clouds").x(), kStageWidth + 10);

    build("rio_de_janeiro");
    const Point start = piece("cable_car_merged").position();
    scenery->update(5000);
    // 3 to the right and 1.1 upwards per unit of time, for the whole 5000: no jump back cuts the
    // journey short.
    EXPECT_NEAR(piece("cable_car_merged").x(), start.x + 15'000, 1e-6);
    EXPECT_NEAR(piece("cable_car_merged").y(), start.y - 5'500, 1e-6);
}

TEST_F(PlacesTest, OffsetsStackTheManOnTheFenceAndTheFloatingManFurtherForward) {
    build("sydney");
    scenery->update(1);
    EXPECT_EQ(depthOf("man-on-fence"), 268'000);

    build("mumbai");
    EXPECT_EQ(depthOf("levitating-dude"), 260'025);
    scenery->update(0.5);
    // (261 + 25) * 1000 + 25: his first move takes the baseline from 260 to 261 and brings the
    // offset in a second time, as BackgroundObject does whenever y is set.
    EXPECT_EQ(depthOf("levitating-dude"), 286'025);

    std::set<double> heights;
    for (int step = 0; step < 100; ++step) {
        scenery->update(0.5);
        heights.insert(piece("levitating-dude").y());
    }
    // The set is sorted, so its ends are the extremes of the floating. They must be met exactly,
    // not merely approached.
    EXPECT_EQ(*heights.begin(), 252);
    EXPECT_EQ(*heights.rbegin(), 264);
}

TEST_F(PlacesTest, AMissingPictureIsReportedAndLeftOut) {
    loadAtlas("corvessi", 1, "green-car");
    scenery = makeBackground("corvessi", *atlas);
    scenery->update(1);

    // Exactly one message, although a frame has run since: the gap is reported on building and not
    // again by update().
    EXPECT_THAT(run.errors, ElementsAre(HasSubstr("green-car")));
    EXPECT_EQ(scenery->midOjects().size(), 2U);
}

TEST_F(PlacesTest, AnUnknownPlaceIsTheCampusAndItsAmbienceLastsUntilDisposal) {
    const auto recording = readFile(asset("audio/sfx/location/city_ambience_traffic.mp3"));
    // The sound has to be registered before the scenery is made, since the ambience starts playing
    // during the build.
    ZqAssetManager::inst().addSound("city_ambience_traffic", Sound::decode(recording.value()));
    loadAtlas("corvessi");
    scenery = makeBackground("atlantis", *atlas);

    const ZqSoundGroup& group = ZqSoundController::inst().soundGroup();
    ASSERT_EQ(group.sounds().size(), 1U);
    EXPECT_EQ(group.sounds().front()->volume(), 0.4);
    EXPECT_EQ(group.sounds().front()->loops(), 99999);
    EXPECT_THAT(run.errors, IsEmpty());

    scenery->dispose();
    EXPECT_THAT(group.sounds(), IsEmpty());
    EXPECT_THAT(scenery->midOjects(), IsEmpty());
    // dispose() silences the ambience and empties the middle objects but leaves the background
    // sprite undisposed.
    EXPECT_FALSE(scenery->background()->isDisposed());
}

} // namespace
} // namespace brenlow
