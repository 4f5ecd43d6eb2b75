#include "harness/DriverCall.h"
#include "harness/TestRuntime.h"
#include "icecream/street/backgrounds/BackgroundObject.h"
#include "icecream/street/backgrounds/Backgrounds.h"
#include "platform/core/Text.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/sdl/SdlGraphics.h"
#include "zq/common/ZqGlobals.h"
#include "zq/loading/ZqAssetManager.h"

#include <gmock/gmock.h>

#include <limits>

namespace brenlow {
namespace {

constexpr double kStageHeight = 320;
constexpr int kWidest = 960;
constexpr std::array kPlaceIds = {"corvessi",      "london", "losangeles",     "madrid",   "piazza_duomo",
                                  "milan_navigli", "moscow", "mumbai",         "munich",   "new_york",
                                  "paris",         "tokyo",  "rio_de_janeiro", "shanghai", "sydney"};

/// From the narrowest stage to the widest that a phone asks for, odd and even (more sparsely for the larger
/// pictures, which take longer to draw), and the widths of common screens: 1136x640, 1920x1080, 2532x1170,
/// 2400x1080 and 2560x1080.
std::vector<int> stageWidths(double scale) {
    std::vector<int> widths{568, 630, 868, 870, 950};
    for (int width = 480; width <= kWidest; width += static_cast<int>(15 * scale))
        widths.push_back(width);
    return widths;
}

/// Draws a scene twice, over two backings of opposite colour: wherever the two pictures differ, the scene
/// lets the screen's clear colour through.
class WideStage : public TestRuntime {
protected:
    explicit WideStage(double pictureScale)
        : _scale(pictureScale),
          _stage(runtime().install(
              std::make_shared<Stage>(Point{kWidest * pictureScale, kStageHeight * pictureScale}))) {
        runtime().install<GraphicsDevice>(_graphics);
        [[maybe_unused]] const DriverCall call{};
        _graphics->openWindow({.width = static_cast<int>(kWidest * scale()),
                               .height = static_cast<int>(kStageHeight * scale()),
                               .isOffscreen = true});
        ZqAssetManager::inst().init(scale());
        ZqGlobals::stageHeight = kStageHeight;
    }

    double scale() const { return _scale; }

    void load(const std::string& folder, const std::string& name) {
        const auto base = buildFolder() / "assets" / "textures" / folder / concat(scale(), "x") / name;
        ZqAssetManager::inst().enqueue(base.string() + ".png");
        ZqAssetManager::inst().enqueue(base.string() + ".xml");
        ZqAssetManager::inst().loadQueue();
        advance(100);
    }

    /// Fits the stage to a screen as wide as `width` logical pixels, and empties it.
    void fit(int width) {
        ZqGlobals::stageWidth = width;
        _stage.removeChildren();
        _stage.fit({static_cast<double>(width), kStageHeight},
                   {0, 0, width * scale(), kStageHeight * scale()});
        _backing = _stage.add<Quad>(width, kStageHeight, 0x000000);
    }

    Stage& stage() { return _stage; }

    /// Where, in logical pixels, the backing shows through: each run of such columns with the rows that it
    /// spans. Empty when it shows nowhere.
    std::string gaps() {
        const Bitmap overBlack = drawOver(0x000000);
        const Bitmap overWhite = drawOver(0xFFFFFF);
        const int width = static_cast<int>(std::lround(ZqGlobals::stageWidth * scale()));
        struct Rows {
            int top = std::numeric_limits<int>::max();
            int bottom = -1;
        };
        std::vector<Rows> open(width);
        for (int y = 0; y < overBlack.height; ++y)
            for (int x = 0; x < width; ++x)
                if (!(overBlack.at(x, y) == overWhite.at(x, y)))
                    open[x] = {std::min(open[x].top, y), y};

        std::string found;
        for (int x = 0; x < width;) {
            if (open[x].bottom < 0) {
                ++x;
                continue;
            }
            Rows rows = open[x];
            int end = x + 1;
            for (; end < width && open[end].bottom >= 0; ++end)
                rows = {std::min(rows.top, open[end].top), std::max(rows.bottom, open[end].bottom)};
            const auto logical = [this](int pixel) { return static_cast<int>(std::floor(pixel / scale())); };
            found += concat(found.empty() ? "" : ", ", "x ", logical(x), "-", logical(end - 1), " y ",
                            logical(rows.top), "-", logical(rows.bottom));
            x = end;
        }
        return found;
    }

private:
    Bitmap drawOver(Color backing) {
        _backing->setColor(backing);
        [[maybe_unused]] const DriverCall call{};
        _graphics->draw(_stage);
        return _graphics->readPixels();
    }

    double _scale;
    std::shared_ptr<SdlGraphics> _graphics = std::make_shared<SdlGraphics>();
    Stage& _stage;
    std::shared_ptr<Quad> _backing;
};

/// A place, and the scale of its pictures.
class PlaceOnAWideStage : public testing::TestWithParam<std::tuple<std::string, double>>, public WideStage {
protected:
    PlaceOnAWideStage() : WideStage(std::get<1>(GetParam())) {}
};

TEST_P(PlaceOnAWideStage, IsCoveredOnceEverythingThatMovesHasGone) {
    const std::string& placeId = std::get<0>(GetParam());
    load("simulation", placeId);
    const auto atlas = ZqAssetManager::inst().requireTextureAtlas(placeId);
    for (const int width : stageWidths(scale())) {
        fit(width);
        const auto scenery = makeBackground(placeId, *atlas);
        // Long enough for every vehicle, boat and cloud to have left the stage, the third frame for one that
        // halted on its way.
        for (int frame = 0; frame < 3; ++frame)
            scenery->update(100'000);
        stage().addChild(scenery->background());
        for (const auto& prop : scenery->midOjects())
            stage().addChild(prop);
        if (scenery->foreground())
            stage().addChild(scenery->foreground());
        EXPECT_EQ(gaps(), "") << "on a stage " << width << " wide";
        scenery->dispose();
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

constexpr std::array kScales{1.0, 2.0};

std::string scaleName(double scale) {
    return concat(static_cast<int>(scale), "x");
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, PlaceOnAWideStage,
                         testing::Combine(testing::ValuesIn(std::vector<std::string>(kPlaceIds.begin(),
                                                                                     kPlaceIds.end())),
                                          testing::ValuesIn(kScales)),
                         [](const auto& info) {
                             return concat(std::get<0>(info.param), "_", scaleName(std::get<1>(info.param)));
                         });

} // namespace
} // namespace brenlow
