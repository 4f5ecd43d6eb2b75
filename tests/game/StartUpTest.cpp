/*
 * Checks how the game starts: how the stage fits a screen, what the command line accepts, what
 * going to the background does to the sound, and which missing or damaged assets stop it. Apart
 * from the command line test, each test builds a GameDriver, drives it as far as it needs and
 * reads shared statics such as ZqGlobals and G. The asset tests first fill a TemporaryFolder
 * through installWithout, then expect reachTitle to throw with the culprit's name or, for sound, a
 * whole day to run. That folder is declared ahead of the driver, so it outlives it.
 */
#include "harness/DriverCall.h"
#include "harness/GameDriver.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "platform/sdl/SdlGraphics.h"
#include "zq/audio/ZqSoundController.h"
#include "zq/common/ZqGlobals.h"
#include "zq/loading/ZqAssetManager.h"

#include <gmock/gmock.h>

namespace brenlow {
namespace {

using namespace testing;
namespace fs = std::filesystem;

TEST(StartUp, FitsTheStageAndPicksTheAssetsForTheScreen) {
    // One scale across and down: the stage takes the screen's shape, between bands above and below on a
    // screen squarer than 3:2 and bands at the sides on one wider than 3:1.
    const struct {
        ScreenSize screen;
        // Width is in stage units, left and top in screen pixels. The stage is 320 high and 480 to
        // 960 wide. 1024x768 is held to 480, so the scale is 1024 / 480 = 2.133, the stage covers
        // 682.667 pixels of height, and half of the other 85.333 is the top band. 5120x1440 is
        // held to 960 at 1440 / 320 = 4.5, which covers 4320 pixels and leaves 400 on each side.
        // The asset scale does not follow from the scale alone: 1024x768 gets 1.4 at 2.133,
        // 1136x640 gets 2 at 2.
        double stageWidth, left, top, scale, assetScale;
    } kCases[] = {
        {{480, 320}, 480, 0, 0, 1, 1},
        {{960, 640}, 480, 0, 0, 2, 1.4},
        {{1136, 640}, 568, 0, 0, 2, 2},
        {{1024, 768}, 480, 0, 42.667, 2.133, 1.4},
        {{800, 480}, 533.333, 0, 0, 1.5, 1.4},
        {{1024, 600}, 546.133, 0, 0, 1.875, 1.4},
        {{1280, 800}, 512, 0, 0, 2.5, 2},
        {{1920, 1080}, 568.889, 0, 0, 3.375, 2},
        {{2560, 1440}, 568.889, 0, 0, 4.5, 2},
        {{2532, 1170}, 692.513, 0, 0, 3.656, 2},
        {{2560, 1080}, 758.519, 0, 0, 3.375, 2},
        {{5120, 1440}, 960, 400, 0, 4.5, 2},
        // Taller than wide, the landscape stage spans the width between bands above and below.
        {{320, 480}, 480, 0, 133.333, 0.667, 1},
        {{640, 960}, 480, 0, 266.667, 1.333, 1.4},
        {{1080, 1920}, 480, 0, 600, 2.25, 2},
    };
    for (const auto& fit : kCases) {
        // The results are statics, so each row gets its own driver and is checked before the next
        // one is built.
        GameDriver game({.screen = fit.screen});
        game.advance(0.1);
        const Matrix toScreen = mainStage().windowTransform(mainStage().screenSize());
        // One expected scale is held against both toScreen.a and toScreen.d, so a stretched stage
        // fails. The tolerance covers the table's rounding to three decimals.
        EXPECT_THAT((std::array{ZqGlobals::stageWidth, ZqGlobals::stageHeight, toScreen.tx, toScreen.ty,
                                toScreen.a, toScreen.d, G::assetManager->scaleFactor}),
                    Pointwise(DoubleNear(0.001), {fit.stageWidth, 320.0, fit.left, fit.top, fit.scale,
                                                  fit.scale, fit.assetScale}))
            << fit.screen.width << "x" << fit.screen.height;
    }
}

/// The box, in the screen's pixels, of whatever changes when `piece` is hidden.
Rect drawnBox(GameDriver& game, DisplayObject& piece) {
    [[maybe_unused]] const DriverCall call{};
    // No time is advanced between the two pictures, so that nothing but the piece's visibility
    // should set them apart.
    const Bitmap shown = game.draw().readPixels();
    piece.setVisible(false);
    const Bitmap hidden = game.draw().readPixels();
    // Set to true whatever it was before, so a piece that came in hidden leaves shown.
    piece.setVisible(true);
    // Starts as an inside-out box that the first differing pixel turns the right way round.
    int left = shown.width, top = shown.height, right = -1, bottom = -1;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            if (!(shown.at(x, y) == hidden.at(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // The right and bottom pixels are inclusive, hence the 1: changes in columns 10 to 14 give a
    // width of 5. When nothing differs the width comes out as minus the picture's width, which
    // callers can tell by its sign.
    return {static_cast<double>(left), static_cast<double>(top), right + 1.0 - left, bottom + 1.0 - top};
}

TEST(StartUp, DrawsTheDayAtOneScaleAcrossAndDown) {
    // The day's clock is round: drawn, it is as wide as it is high on every shape of screen, from one with
    // bands above and below to one with bands at the sides.
    for (const ScreenSize screen :
         {ScreenSize{480, 320}, ScreenSize{1024, 768}, ScreenSize{1136, 640}, ScreenSize{1920, 1080},
          ScreenSize{2532, 1170}, ScreenSize{2560, 1080}, ScreenSize{3200, 800}}) {
        GameDriver game({.screen = screen});
        game.reachMenus();
        game.startDay();
        const Texture dialPicture =
            G::assetManager->requireTextureAtlas(G::ATLAS_UI_INGAME)->getTexture("timer_icon_bg");
        // The iterator found below points into this vector, which therefore has to be a named
        // variable that outlasts it.
        const auto images = GameDriver::all<Image>();
        const auto dial =
            std::ranges::find_if(images, [&](const Image* image) { return image->texture() == dialPicture; });
        ASSERT_NE(dial, images.end());

        const Rect box = drawnBox(game, **dial);
        const auto size = concat(screen.width, "x", screen.height);
        // Without this, a dial that draws nothing on a square screen would give two equal negative
        // sides and pass the comparison.
        ASSERT_GT(box.width, 0) << size;
        // A pixel either way at each edge.
        EXPECT_NEAR(box.width, box.height, 2) << size;
    }
}

TEST(StartUp, ReadsTheCommandLine) {
    const Options options =
        Options::parse(std::vector<std::string>{"--size", "800x480", "--deployment", "a.json"});
    EXPECT_EQ(options.size.height, 480);
    EXPECT_EQ(options.deploymentFile, "a.json");
    // In turn: an unknown option, a missing value, a size without its height in two spellings, a
    // size of zero, and a size with letters after the number. Each has to be refused rather than
    // read in part.
    for (const std::vector<std::string>& words :
         std::vector<std::vector<std::string>>{{"--loud"},
                                               {"--size"},
                                               {"--size", "800"},
                                               {"--size", "800x"},
                                               {"--size", "0x0"},
                                               {"--size", "800x480px"}})
        EXPECT_THROW(Options::parse(words), std::invalid_argument) << words.back();

    // A square is the limit: as wide as it is high still passes, and anything taller is refused
    // below.
    EXPECT_EQ(Options::parse(std::vector<std::string>{"--size", "800x800"}).size.width, 800);
    EXPECT_THAT(
        [] {
            // The message has to offer the same size turned round, 640x960 as 960x640.
            Options::parse(std::vector<std::string>{"--fullscreen", "--size", "640x960"});
        },
        ThrowsMessage<std::invalid_argument>(AllOf(HasSubstr("landscape"), HasSubstr("960x640"))));
}

TEST(StartUp, TheBackgroundIsSilentAndComingBackLeavesTheSoundSettingAlone) {
    GameDriver game;
    game.reachTitle();
    // Volume zero plays the part of a player who has turned the sound off. If coming back set a
    // volume of its own instead of just lifting the mute, the last check would find it changed.
    Mixer::inst().setVolume(0);
    runtime().signalDeactivate.dispatch();
    EXPECT_TRUE(ZqSoundController::inst().isMute());
    runtime().signalActivate.dispatch();
    EXPECT_FALSE(ZqSoundController::inst().isMute());
    EXPECT_EQ(Mixer::inst().volume(), 0);
}

/// The smallest assets, as links, less whatever has `missing` in its path.
void installWithout(const std::string& missing, const fs::path& folder) {
    const fs::path assets = buildFolder() / "assets";
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        const fs::path name = entry.path().lexically_relative(assets);
        // The match is against the whole relative path, so a folder's name such as "audio" leaves
        // out everything beneath it, and a file's name leaves out that file.
        if (!entry.is_regular_file() || name.string().find(missing) != std::string::npos)
            continue;
        fs::create_directories((folder / "assets" / name).parent_path());
        // A relative target would be looked up from the link's own folder, so the build folder's
        // path needs to be absolute.
        fs::create_symlink(entry.path(), folder / "assets" / name);
    }
}

TEST(StartUp, NamesAnAtlasOrFontThatItCannotDoWithout) {
    // The picture and the description of an atlas are left out one at a time, since either loss
    // alone has to be reported.
    for (const std::string file : {"ingame_ui.png", "ingame_ui.xml", "proximaNovaConB_N_20.fnt"}) {
        const TemporaryFolder installation;
        installWithout(file, installation.path());
        GameDriver game({.runtime = {.applicationFolder = installation.path()}});
        // Comparing the stem accepts a message that gives the name with or without its extension.
        EXPECT_THAT([&] { game.reachTitle(); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(fs::path(file).stem())));
    }
}

TEST(StartUp, NamesAFontWhosePageIsAnotherPicture) {
    // A smaller page, which some glyphs overrun, and a larger one, on which every glyph lies but not its own.
    for (const auto& [font, stranger] : {std::pair{"proximaNovaConB_15", "proximaNovaConB_10"},
                                         std::pair{"proximaNovaConB_10", "proximaNovaConB_N_20"}}) {
        const TemporaryFolder installation;
        // Just the picture goes; the .fnt stays, and so describes a page that the stranger copied
        // in below does not match.
        installWithout(std::string(font) + ".png", installation.path());
        for (const auto& entry : fs::recursive_directory_iterator(installation.path()))
            if (entry.path().filename() == std::string(stranger) + ".png")
                fs::copy_file(entry.path(), entry.path().parent_path() / (std::string(font) + ".png"));
        GameDriver game({.runtime = {.applicationFolder = installation.path()}});
        EXPECT_THAT([&] { game.reachTitle(); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(font), HasSubstr("its page is"))))
            << stranger;
    }
}

TEST(StartUp, NamesAFontWithAGlyphOffItsPage) {
    const std::string font = "proximaNovaConB_15";
    const TemporaryFolder installation;
    // Left out so that the altered description becomes a new file; a link in its place would lead
    // to the build's own copy.
    installWithout(font + ".fnt", installation.path());
    for (const auto& entry : fs::recursive_directory_iterator(buildFolder() / "assets"))
        if (entry.path().filename() == font + ".fnt") {
            std::string description = readFile(entry.path()).value();
            // The space after "<char" passes over "<chars", and the search for x starts from that
            // first glyph.
            const std::size_t glyph = description.find(" x=\"", description.find("<char "));
            // Skips the four characters of the match to land before the digits: x="12" becomes
            // x="500012", far beyond the page.
            description.insert(glyph + 4, "5000");
            installation.write(entry.path().lexically_relative(buildFolder()), description);
        }
    GameDriver game({.runtime = {.applicationFolder = installation.path()}});
    EXPECT_THAT([&] { game.reachTitle(); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(font), HasSubstr("outside its page"))));
}

TEST(StartUp, WithoutAnySoundADayIsPlayedInSilence) {
    const TemporaryFolder installation;
    installWithout("audio", installation.path());
    GameDriver game({.runtime = {.applicationFolder = installation.path()}});
    game.reachMenus();
    game.startDay();
    game.finishDay();
    // The loss has to be reported, and nothing else may go wrong while the day is played to its
    // end.
    EXPECT_THAT(game.errors, AllOf(Not(IsEmpty()), Each(HasSubstr("audio"))));
}

} // namespace
} // namespace brenlow
