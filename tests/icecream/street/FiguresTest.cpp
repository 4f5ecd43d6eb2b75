/*
 * Checks how the street's people and the stall's staff are layered, animated and placed, both from
 * the state of their clips and from drawn pixels. The fixture brings a game to the title and takes
 * its atlases; the tests then build figures or a stall and move time with run or game.advance. The
 * pixel tests hide everything but chosen pieces, draw, and compare bitmaps, so they rely on
 * drawOnly restoring the stage after each picture. What a stall shows depends on what the model
 * owns when it is built, so purchases come before buildStall.
 */
#include "harness/DriverCall.h"
#include "harness/GameDriver.h"
#include "icecream/simulation/Customer.h"
#include "icecream/street/characters/People.h"
#include "icecream/street/effects/EmotionIcon.h"
#include "icecream/street/stall/Staff.h"
#include "icecream/street/stall/Vendor.h"
#include "platform/sdl/SdlGraphics.h"
#include "zq/common/ZqGlobals.h"
#include "zq/display/ZqAnimatedSprite.h"
#include "zq/loading/ZqAssetManager.h"

#include <gmock/gmock.h>

namespace brenlow {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

/// How far below the top of what the entertainer paints his head, hands and scoops reach.
constexpr double kEntertainersHead = 30;

/// The baked atlases, and the animation clock moved by hand.
class FiguresTest : public testing::Test {
protected:
    explicit FiguresTest(const GameOptions& options = {}) : game(options) {
        // The title must be reached before the atlases are asked for, because they are taken from
        // the running game's asset manager.
        game.reachTitle();
        customers = G::assetManager->requireTextureAtlas(G::ATLAS_CUSTOMERS);
        stall = G::assetManager->requireTextureAtlas(G::ATLAS_SELLER);
    }

    static void run(double seconds) {
        constexpr double kStep = 0.02;
        // Counting from half a step keeps rounding in the sum from adding or dropping a step: 0.3
        // seconds runs from 0.01 to 0.29, which is 15 steps.
        for (double time = kStep / 2; time < seconds; time += kStep)
            GameClocks::animationClock().advanceTime(kStep);
    }

    // The names come in the order the parts are found in the figure, and tests that use
    // ElementsAre depend on that order.
    static std::vector<std::string> animationsOf(const Sprite& figure) {
        std::vector<std::string> names;
        for (const ZqAnimatedSprite* part : GameDriver::all<ZqAnimatedSprite>(figure))
            names.push_back(part->currentFrameLabel);
        return names;
    }

    // The property is a pointer to a const getter of MovieClip, so one helper serves both
    // numFrames and currentFrame.
    static std::vector<int> ofClips(const Sprite& figure, int (MovieClip::*property)() const) {
        std::vector<int> values;
        for (const MovieClip* clip : GameDriver::all<MovieClip>(figure))
            values.push_back((clip->*property)());
        return values;
    }

    /// Where a picture of the stall's atlas has its bottom-left corner, in the stall's coordinates.
    std::optional<Point> cornerOf(const Vendor& vendor, std::string_view picture) const {
        // Y grows downwards, so the bottom-left corner is at the image's own height. The first
        // image with that texture wins; no match gives nullopt, which tests use to prove that a
        // piece is absent.
        for (const Image* image : GameDriver::all<Image>(vendor))
            if (image->texture() == stall->getTexture(picture))
                return vendor.globalToLocal(image->localToGlobal({0, image->height()}));
        return std::nullopt;
    }

    // The stage holds the vendor, so the reference is good until the vendor is removed from it.
    Vendor& buildStall() { return *mainStage().add<Vendor>(*stall, 200, G::LANES[1]); }

    // Leaving out the van lets a test look at the stall with all its other upgrades first and buy
    // the van afterwards.
    void buyEverything(bool withVan = true) {
        Model& model = game.model();
        model.startGame();
        model.giveBalance(1e6);
        for (const auto& [id, upgrade] : model.vars().upgradesDict)
            if (withVan || id != G::UPGRADE_ICECREAM_VAN) {
                // A failed assertion returns from this helper only: the staff would then not be
                // hired, while the calling test would run on.
                ASSERT_TRUE(model.buyUpgrade(id));
            }
        for (const auto& [id, staff] : model.vars().staffDict)
            model.hireStaff(staff, true);
    }

    /// Draws the stage with only these pieces shown, and what holds them.
    Bitmap drawOnly(const std::vector<const DisplayObject*>& shown) {
        // Each hidden piece is kept with its former visibility, so one that was already invisible
        // stays so after the picture is taken.
        std::vector<std::pair<DisplayObject*, bool>> hidden;
        // The lambda receives itself as a parameter in order to recurse. It returns whether a
        // shown piece lies anywhere below the root, since a parent hidden by mistake would take
        // that piece out of the picture too.
        const auto hideOthers = [&](auto& self, Sprite& root) -> bool {
            bool holdsShown = false;
            for (const auto& child : root.children()) {
                // A piece that is asked for is kept with everything inside it, because the search
                // doesn't descend into it. Asking for the vendor alone therefore draws the whole
                // stall.
                bool keep = std::ranges::find(shown, child.get()) != shown.end();
                if (auto* sprite = dynamic_cast<Sprite*>(child.get()); sprite && !keep)
                    keep = self(self, *sprite);
                if (!keep) {
                    hidden.emplace_back(child.get(), child->isVisible());
                    child->setVisible(false);
                }
                // The child has been searched by now, so a shown piece found earlier never spares
                // later siblings from being hidden.
                holdsShown = holdsShown || keep;
            }
            return holdsShown;
        };
        hideOthers(hideOthers, mainStage());
        // The DriverCall lasts just as long as the drawing and the reading of its pixels, and is
        // gone before visibility is restored.
        Bitmap picture = [this] {
            [[maybe_unused]] const DriverCall call{};
            return game.draw().readPixels();
        }();
        for (const auto& [piece, wasVisible] : hidden)
            piece->setVisible(wasVisible);
        return picture;
    }

    /// How many pixels of a box, given in a piece's own coordinates, change when the pieces in front are
    /// drawn.
    int coveredPixels(const Bitmap& everything, const Bitmap& behind, const DisplayObject& piece,
                      Rect box) const {
        // Both corners go through the stage to pixels, so the box follows the piece's position and
        // scale on every screen size.
        const Point from = toPixels(piece.localToGlobal({box.x, box.y}));
        const Point to = toPixels(piece.localToGlobal({box.right(), box.bottom()}));
        int covered = 0;
        // The right and bottom edges are left out. A pixel counts when its colour differs between
        // the two pictures, so a piece in front that paints the very same colour adds nothing.
        for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y)
            for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x)
                covered += everything.at(x, y) == behind.at(x, y) ? 0 : 1;
        return covered;
    }

    static Point toPixels(Point onStage) {
        const Rect& viewport = mainStage().viewport();
        // The viewport's corner is already in pixels, so only the stage point is scaled: with a
        // viewport at (88, 0) and a scale of 2, (10, 20) becomes (108, 40).
        return Point{viewport.x, viewport.y} + onStage * mainStage().contentScaleFactor();
    }

    /// The top of what a piece paints on the stage, or the stage's foot where it paints nothing.
    double topOf(const DisplayObject& piece) {
        // The picture with nothing shown serves as the background. The first row from the top that
        // differs from it is where the piece begins, and undoing toPixels turns that row into a
        // stage height.
        const Bitmap blank = drawOnly({});
        const Bitmap drawn = drawOnly({&piece});
        for (int y = 0; y < drawn.height; ++y)
            for (int x = 0; x < drawn.width; ++x)
                if (!(drawn.at(x, y) == blank.at(x, y)))
                    return (y - mainStage().viewport().y) / mainStage().contentScaleFactor();
        return mainStage().stageHeight();
    }

    /// How high above a line a piece paints.
    double heightAbove(const DisplayObject& piece, double line) { return std::max(0.0, line - topOf(piece)); }

    /// Random looks, enough of them to meet every row of every table.
    template <class Person>
    void expectEveryLookIsDrawn() {
        // Forty draws make it very likely, not certain, that each look turns up. The frame counts
        // are checked on every layer: 12 for a new figure and for one carrying ice cream, 1 for an
        // idle one.
        for (int i = 0; i < 40; ++i) {
            const auto person = std::make_shared<Person>(*customers);
            EXPECT_THAT(ofClips(*person, &MovieClip::numFrames), Each(12));
            person->playAnimation(Customer::kAnimationWalkIcecream);
            EXPECT_THAT(ofClips(*person, &MovieClip::numFrames), Each(12));
            person->playAnimation(Customer::kAnimationIdle);
            EXPECT_THAT(ofClips(*person, &MovieClip::numFrames), Each(1));

            // The layers are cut from one drawing, so their frames must share a top edge.
            const auto parts = GameDriver::all<ZqAnimatedSprite>(*person);
            for (const ZqAnimatedSprite* part : parts)
                EXPECT_EQ(part->y(), parts.front()->y());
        }
    }

    /// A face, in the frame of a body: each frame begins 58 above the counter, and 18 (seller), 21 (cashier)
    /// or 16 (assistant) left of the middle of the head.
    static Rect faceIn(double frameLeft) { return Rect{frameLeft - 3, 15, 14.5, 18}; }
    // A staff figure's body is its first animated part, and the face boxes are measured in that
    // part's coordinates.
    static ZqAnimatedSprite* bodyOf(const StaffFigure* figure) {
        return GameDriver::all<ZqAnimatedSprite>(*figure).at(0);
    }
    /// The entertainer is the last piece of the stall.
    static const Sprite& entertainerOf(const Vendor& vendor) {
        // The vendor's first child holds the stall's pieces in drawing order. The last one is the
        // entertainer only once he has been hired, so the staff must be complete before this is
        // called.
        return dynamic_cast<const Sprite&>(
            *dynamic_cast<const Sprite&>(*vendor.children().front()).children().back());
    }

    // Declared before the atlases, so the game exists when they are fetched and is destroyed after
    // their pointers are released.
    GameDriver game;
    ZqAssetManager::AtlasPointer customers;
    ZqAssetManager::AtlasPointer stall;
};

TEST_F(FiguresTest, EveryLookHasWholeCyclesWhoseLayersRegister) {
    expectEveryLookIsDrawn<Man>();
    expectEveryLookIsDrawn<Woman>();
    expectEveryLookIsDrawn<Boy>();
    expectEveryLookIsDrawn<Girl>();
}

TEST_F(FiguresTest, OnlyTheArmAndALongSleeveCarryTheIceCream) {
    const auto walk = Customer::kAnimationWalk;
    const auto carry = Customer::kAnimationWalkIcecream;
    // Skin, outfit and hair: first the jacket, then the polo shirt.
    game.random.script({0.9, 0, 0.9, 0, 0.5, 0});
    // Each man uses up three of the six scripted numbers. The second number picks the outfit, 0
    // for the jacket and 0.5 for the polo shirt, and only the jacket's sleeve joins the arm in
    // carrying.
    for (const std::string_view sleeve : {carry, walk}) {
        const auto man = std::make_shared<Man>(*customers);
        man->playAnimation(Customer::kAnimationIdle);
        // Coming from idle, the layers that have no part in carrying must fall back to the plain
        // walk rather than stay still.
        man->playAnimation(carry);
        EXPECT_THAT(animationsOf(*man), ElementsAre(walk, walk, walk, walk, carry, sleeve));
    }
}

TEST_F(FiguresTest, LayersRestartTogetherAndLeaveTheClockWithTheirFigure) {
    const std::size_t before = GameClocks::animationClock().size();
    const auto girl = std::make_shared<Girl>(*customers);
    run(0.3);
    // No layer knows this name, so all of them must go on undisturbed at frame 3; the known
    // animation after it sends every layer back to frame 0, including those that merely walk.
    girl->playAnimation("animation_dance");
    EXPECT_THAT(ofClips(*girl, &MovieClip::currentFrame), Each(3));
    girl->playAnimation(Customer::kAnimationWalkIcecream);
    EXPECT_THAT(ofClips(*girl, &MovieClip::currentFrame), Each(0));

    girl->dispose();
    EXPECT_EQ(GameClocks::animationClock().size(), before);
}

TEST_F(FiguresTest, TheBareStallStandsJustBehindTheQueue) {
    const Vendor& vendor = buildStall();
    EXPECT_EQ(vendor.position(), (Point{200, 272}));
    // The depth is a thousand times the stall's y of 272.
    EXPECT_EQ(vendor.renderDepth(), 272'000);
    EXPECT_EQ(cornerOf(vendor, "chassis"), (Point{0, 0}));
    EXPECT_EQ(cornerOf(vendor, "cones"), (Point{100, -63}));
    EXPECT_EQ(cornerOf(vendor, "seller_legs"), (Point{35, -3}));
    for (const char* absent : {"van-fg", "mixer", "Cashier_legs"})
        EXPECT_FALSE(cornerOf(vendor, absent)) << absent;
}

TEST_F(FiguresTest, TheVanTakesItsOwnLayoutAndLeavesNothingRunning) {
    buyEverything();
    // Counted after the purchases but before the stall is built, so the difference is what the
    // stall itself puts on the clock.
    const std::size_t before = GameClocks::animationClock().size();
    Vendor& vendor = buildStall();
    EXPECT_FALSE(cornerOf(vendor, "chassis"));
    EXPECT_EQ(cornerOf(vendor, "van-fg"), (Point{-110, 0}));
    EXPECT_EQ(cornerOf(vendor, "Radio0001"), (Point{-39, -148}));
    EXPECT_EQ(cornerOf(vendor, "Cashier_legs"), (Point{-20, -10}));
    // Cashier, assistant, seller, radio and the entertainer's three layers.
    EXPECT_THAT(ofClips(vendor, &MovieClip::numFrames), ElementsAre(21, 18, 18, 12, 18, 18, 18));
    EXPECT_THAT(game.errors, IsEmpty());

    vendor.removeFromParent(true);
    // This runs past the moment, between 1990 and 2490, when a new stall opens, so a call left
    // behind by the removed vendor would have had its chance to put something back on the clock.
    game.advance(3000);
    EXPECT_EQ(GameClocks::animationClock().size(), before);
}

TEST_F(FiguresTest, TheEntertainersFramesCutNothingOff) {
    // Paint that runs to a frame's edge is cut off there: his head, his hands and the scoops he tosses.
    for (const std::string_view layer :
         {"promo_man_left_hand", "promo_man_right_hand", "promo_man_body0001"}) {
        for (const Texture& frame : stall->getTextures(layer)) {
            const Rect& paint = frame.content();
            // The comparisons are strict because paint that touches an edge can't be told from
            // paint that was cut there.
            EXPECT_TRUE(paint.x > 0 && paint.y > 0 && paint.right() < frame.width() &&
                        paint.bottom() < frame.height())
                << layer << ": " << paint.x << ", " << paint.y << ", " << paint.width << " x "
                << paint.height;
        }
    }
}

/// The figures, drawn for screens that take the pictures at 1x, 1.4x and 2x.
class FiguresOnScreen : public FiguresTest, public testing::WithParamInterface<ScreenSize> {
protected:
    // GetParam is static, so it can be used here although the parameter interface is constructed
    // after FiguresTest.
    FiguresOnScreen() : FiguresTest({.screen = GetParam()}) {}
};

INSTANTIATE_TEST_SUITE_P(EveryScale, FiguresOnScreen,
                         testing::Values(ScreenSize{480, 320}, ScreenSize{960, 640}, ScreenSize{1136, 640}),
                         [](const auto& info) { return concat(info.param.width, "x", info.param.height); });

TEST_P(FiguresOnScreen, EveryoneBehindAFullCounterStaysInSightOfTheQueue) {
    // The top of the tallest grown-up who can wait in the queue.
    double tallest = ZqGlobals::stageHeight;
    for (int i = 0; i < 30; ++i) {
        for (const std::shared_ptr<Figure>& adult :
             {std::static_pointer_cast<Figure>(std::make_shared<Man>(*customers)),
              std::static_pointer_cast<Figure>(std::make_shared<Woman>(*customers))}) {
            mainStage().addChild(adult);
            adult->playAnimation(Customer::kAnimationIdle);
            adult->setScale(G::SCALES[1]);
            // The adults stand at the scale and on the lane with index 1, the lane buildStall uses
            // too, so their tops can be compared with the stall's pieces.
            adult->setPosition(240, ZqGlobals::stageHeight - G::LANES[1]);
            tallest = std::min(tallest, topOf(*adult));
            adult->removeFromParent(true);
        }
    }

    buyEverything(false);
    // The bare stall comes first because the model keeps the van once it is bought; each pass then
    // builds a new vendor from what is owned.
    for (const bool hasVan : {false, true}) {
        if (hasVan) {
            ASSERT_TRUE(game.model().buyUpgrade(G::UPGRADE_ICECREAM_VAN));
        }
        const char* const vehicle = hasVan ? "van" : "stall";
        Vendor& vendor = buildStall();
        const auto& pieces = dynamic_cast<const Sprite&>(*vendor.children().front()).children();
        // A piece with everything that is drawn before it.
        const auto upTo = [&](const DisplayObject* last) {
            std::vector<const DisplayObject*> behind;
            // The loop ends only on reaching the given piece, so that piece must be a direct child
            // of the stall's container. It is included itself, which leaves out just what is drawn
            // in front of it.
            for (auto piece = pieces.begin(); behind.empty() || behind.back() != last; ++piece)
                behind.push_back(piece->get());
            return behind;
        };
        const auto* seller = GameDriver::all<Seller>(vendor).at(0);
        // The seller's upper body reaches from his brow to just above his apron's pocket.
        const struct {
            const char* name;
            const StaffFigure* figure;
            Rect box;
        } sights[] = {
            {"the seller's face", seller, faceIn(18)},
            {"the seller's upper body", seller, {8, 15, 22, 33}},
            {"the cashier's face", GameDriver::all<Cashier>(vendor).at(0), faceIn(21)},
            {"the assistant's face", GameDriver::all<Assistant>(vendor).at(0), faceIn(16)},
        };

        // Whatever the seller holds, and whatever stands on the counter, leaves them in sight.
        ZqAnimatedSprite& sellersBody = *bodyOf(seller);
        const int giving = sellersBody.playAnimation(Seller::GIVE)->numFrames();
        // Frame -1 stands for the serving pose and the others for the giving frames, so 10 giving
        // frames would make 11 passes.
        for (int frame = -1; frame < giving; ++frame) {
            if (frame < 0)
                sellersBody.playAnimation(Seller::SERVE);
            else
                sellersBody.playAnimation(Seller::GIVE)->setCurrentFrame(frame);
            // The full picture is taken once per pose and compared with one picture for each
            // sight, which ends at that figure. Any difference inside the box was painted by
            // something in front.
            const Bitmap everything = drawOnly({&vendor});
            for (const auto& [name, figure, box] : sights)
                EXPECT_EQ(coveredPixels(everything, drawOnly(upTo(figure)), *bodyOf(figure), box), 0)
                    << name << " at the " << vehicle << ", "
                    << (frame < 0 ? "serving" : concat("giving, frame ", frame + 1));
        }

        // The entertainer's head and hands rise above the queue in front of him.
        const auto layers = GameDriver::all<MovieClip>(entertainerOf(vendor));
        // The checks below index three layers, so a different number has to stop the test here.
        ASSERT_EQ(layers.size(), 3U);
        for (int frame = 0; frame < layers.front()->numFrames(); ++frame) {
            for (MovieClip* layer : layers)
                layer->setCurrentFrame(frame);
            const auto when = concat(" at the ", vehicle, ", frame ", frame + 1);
            // The queue's highest head is the line: with it at 200, a hand whose paint starts at
            // 194 rises 6 above it and passes.
            EXPECT_GE(heightAbove(*layers[0], tallest), 5) << "left hand" << when;
            EXPECT_GE(heightAbove(*layers[1], tallest), 5) << "right hand" << when;
            EXPECT_GE(heightAbove(*layers[2], tallest), 16) << "head" << when;
        }
        vendor.removeFromParent(true);
    }
}

TEST_P(FiguresOnScreen, TheBubblesOverAFullQueueLeaveTheFacesAtTheStallInSight) {
    game.reachMenus();
    for (const bool hasVan : {false, true}) {
        game.planDay({G::LOCATION_NEW_YORK});
        game.buyEverything(hasVan);
        game.startDay();
        const Vendor& vendor = *GameDriver::all<Vendor>().at(0);
        // Mapping both corners, instead of adding the box's size to one, carries the piece's scale
        // into the width and height.
        const auto onStage = [](const DisplayObject& piece, Rect box) {
            const Point from = piece.localToGlobal({box.x, box.y});
            const Point to = piece.localToGlobal({box.right(), box.bottom()});
            return Rect{from.x, from.y, to.x - from.x, to.y - from.y};
        };
        std::vector<std::pair<const char*, Rect>> sights = {
            {"the seller's face", onStage(*bodyOf(GameDriver::all<Seller>(vendor).at(0)), faceIn(18))},
            {"the cashier's face", onStage(*bodyOf(GameDriver::all<Cashier>(vendor).at(0)), faceIn(21))},
            {"the assistant's face", onStage(*bodyOf(GameDriver::all<Assistant>(vendor).at(0)), faceIn(16))},
        };
        // The entertainer's head, with the hands and scoops beside it, from the highest that any of his
        // frames paints.
        const Sprite& entertainer = entertainerOf(vendor);
        const auto layers = GameDriver::all<MovieClip>(entertainer);
        double top = ZqGlobals::stageHeight;
        // The frame now showing is remembered because measuring steps through all of them; it is
        // put back before the day goes on.
        const int shown = layers.front()->currentFrame();
        for (int frame = 0; frame < layers.front()->numFrames(); ++frame) {
            for (MovieClip* layer : layers)
                layer->setCurrentFrame(frame);
            top = std::min(top, topOf(entertainer));
        }
        for (MovieClip* layer : layers)
            layer->setCurrentFrame(shown);
        const Rect frame = entertainer.stageBounds();
        // The sides come from the stage bounds but the top from real paint, since a frame can have
        // empty space above what it shows.
        sights.emplace_back("the entertainer", Rect{frame.x, top, frame.width, kEntertainersHead});

        int bubbles = 0;
        // The 400 steps of 100 cover 40,000 of the day. A bubble is checked, and counted, again at
        // each step while it is fully up.
        for (int step = 0; step < 400; ++step) {
            game.advance(100);
            for (const EmotionIcon* bubble : GameDriver::all<EmotionIcon>()) {
                // Only a bubble that has risen into its place.
                if (!bubble->isVisible() || bubble->alpha() < 0.99 || bubble->scaleY() < 0.99)
                    continue;
                ++bubbles;
                for (const auto& [name, sight] : sights)
                    EXPECT_FALSE(bubble->stageBounds().intersects(sight))
                        << name << " at the " << (hasVan ? "van" : "stall") << ", " << bubble->emotion();
            }
        }
        // Without enough bubbles the loop above would pass having compared nothing.
        EXPECT_GT(bubbles, 100);
        // The day is closed completely so that the next pass can plan a new one with the van.
        game.finishDay();
        game.closeAccounts();
    }
}

TEST_F(FiguresTest, TheStallOpensOnRealTimeEvenWhilePaused) {
    const Vendor& vendor = buildStall();
    game.model().togglePause(true);
    game.advance(1990);
    EXPECT_THAT(animationsOf(vendor), ElementsAre(Seller::THANKS));
    game.advance(500);
    EXPECT_THAT(animationsOf(vendor), ElementsAre(Seller::CLAP));
    // The clap has begun but stands at its first frame: the opening comes in spite of the pause,
    // while the clips themselves stay held.
    EXPECT_THAT(ofClips(vendor, &MovieClip::currentFrame), ElementsAre(0));
}

TEST_F(FiguresTest, TheSellerHoldsHisPosesAndIdlesOnlyAfterAGreeting) {
    const struct {
        std::string_view event, atOnce, later;
    } cases[] = {
        {Vendor::ANIMATION_START, Seller::CLAP, Seller::IDLE},
        {Vendor::ANIMATION_SERVE_START, Seller::SERVE, Seller::SERVE},
        {Vendor::ANIMATION_GIVE_ICECREAM, Seller::GIVE, Seller::GIVE},
        {Vendor::ANIMATION_THANKS, Seller::THANKS, Seller::IDLE},
        {"animation_unknown", Seller::THANKS, Seller::THANKS},
    };
    for (const auto& [event, atOnce, later] : cases) {
        // A new seller for each case shows that he starts in the thanking pose. An unknown event
        // leaves him holding it, whereas a real thanks ends in idling.
        const auto seller = std::make_shared<Seller>(*stall);
        seller->playAnimation(event);
        EXPECT_THAT(animationsOf(*seller), ElementsAre(atOnce)) << event;
        run(11);
        EXPECT_THAT(animationsOf(*seller), ElementsAre(later)) << event;
    }
}

TEST_F(FiguresTest, TheCashierAnswersOnlyThanksAndForOneCycle) {
    const auto cashier = std::make_shared<Cashier>(*stall);
    cashier->playAnimation(Vendor::ANIMATION_GIVE_ICECREAM);
    EXPECT_THAT(animationsOf(*cashier), ElementsAre(Cashier::ANIMATION_IDLE));
    cashier->playAnimation(Vendor::ANIMATION_THANKS);
    // The thanks must last through 2 seconds and be over by 2.2, which places the end of its
    // single cycle between the two.
    run(2);
    EXPECT_THAT(animationsOf(*cashier), ElementsAre(Cashier::ANIMATION_THANKS));
    run(0.2);
    EXPECT_THAT(animationsOf(*cashier), ElementsAre(Cashier::ANIMATION_IDLE));
}

} // namespace
} // namespace brenlow
