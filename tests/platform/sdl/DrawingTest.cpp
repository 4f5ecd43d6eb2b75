/*
 * Renders small scenes through SDL and checks single pixels of the result, once for each driver
 * named in the instantiation. The fixture picks the driver and opens an offscreen window; a test
 * then fills the stage, and colourAt draws it afresh and reads one point back. The last two tests
 * draw nothing: they hand whole, cut and altered picture bytes to decodeImage.
 */
#include "harness/DriverCall.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextureAtlas.h"
#include "support/StageTest.h"

namespace brenlow {
namespace {

constexpr Color kRed = 0xFF0000;
constexpr Color kBlue = 0x0000FF;

/// The parameter is the SDL render driver.
class Drawing : public StageTest, public testing::WithParamInterface<const char*> {
protected:
    Drawing() {
        // The driver must be in the environment before the window opens. The 1 replaces the value
        // that an earlier run of the fixture left there.
        setenv("SDL_RENDER_DRIVER", GetParam(), 1);
        [[maybe_unused]] const DriverCall call{};
        graphics->openWindow({.width = 400, .height = 300, .isOffscreen = true});
    }

    /// The window shows the stage twice as large, below a band of 50.
    Rgba colourAt(int x, int y) {
        [[maybe_unused]] const DriverCall call{};
        graphics->draw(stage);
        // The stage point (17, 5) is read at pixel (34, 60).
        return graphics->readPixels().at(2 * x, 2 * y + 50);
    }
    void addImage(const Texture& texture, double x) { stage.add<Image>(texture)->setX(x); }
};

TEST_P(Drawing, BatchesByTextureButNeverChangesWhatIsInFront) {
    const Texture red = plain(10, 10, kRed);
    const Texture blue = plain(10, 10, kBlue);
    for (int i = 0; i < 10; ++i)
        addImage(i % 2 == 0 ? red : blue, 10 * i);
    EXPECT_EQ(colourAt(17, 5), Rgba::of(kBlue));
    // The ten images lie side by side, so drawing the five red ones together and the five blue
    // ones together changes no pixel.
    EXPECT_EQ(graphics->drawList().batches().size(), 2);

    // Covers 15 to 25, over the blue image at 10 to 20. Merged into a red batch drawn before the
    // blue one, it would be hidden at 17.
    addImage(red, 15);
    EXPECT_EQ(colourAt(17, 5), Rgba::of(kRed));
}

TEST_P(Drawing, ATrimmedPictureKeepsItsPlaceAndOutlivesItsAtlas) {
    pugi::xml_document description;
    description.load_string(
        R"(<TextureAtlas><SubTexture name="dot" width="4" height="4" frameX="-8" frameY="-2"
        frameWidth="14" frameHeight="14" logicalWidth="28" logicalHeight="28"/></TextureAtlas>)");
    stage.add<Quad>(200, 100, kBlue);
    // The atlas is a temporary that dies with this statement, before anything is drawn. The
    // logical size doubles the frame of 14 to 28, so the offset of 8 and the width of 4 put the
    // dot at 16 to 24.
    addImage(TextureAtlas(plain(4, 4, kRed), description.first_child()).getTexture("dot"), 0);
    EXPECT_EQ(stage.children().back()->width(), 28);
    EXPECT_EQ(colourAt(17, 5), Rgba::of(kRed));
    EXPECT_EQ(colourAt(15, 5), Rgba::of(kBlue));
}

TEST_P(Drawing, FiltersClipsAndLinesReachThePixels) {
    stage.add<Quad>(200, 100, kBlue);
    const auto grey = stage.add<Sprite>();
    grey->add<Image>(plain(20, 20, kRed));
    grey->setFilter(ColorMatrix().adjustSaturation(-1).adjustBrightness(-0.2));
    grey->setClipRect(Rect{0, 0, 10, 10});
    // 0x19 is 25: a grey of 76, about 0.3 of full red, less the 51 that is 0.2 of 255.
    EXPECT_EQ(colourAt(5, 5), Rgba::of(0x191919));
    EXPECT_EQ(colourAt(15, 5), Rgba::of(kBlue));

    Canvas canvas(40, 40, 2);
    canvas.strokeLine(std::array{Point{5, 5}, Point{30, 30}, Point{5, 30}}, 4, {kRed});
    addImage(canvas.toTexture(), 100);
    EXPECT_EQ(colourAt(130, 30), Rgba::of(kRed));
    EXPECT_EQ(colourAt(130, 5), Rgba::of(kBlue));
}

TEST_P(Drawing, APageLargerThanTheWindowIsDrawnMirrored) {
    const auto page = std::make_shared<Bitmap>(2000, 1200);
    std::ranges::fill(page->pixels, Rgba::of(kBlue));
    for (int y = 0; y < page->height; ++y)
        std::fill_n(&page->at(0, y), page->width / 2, Rgba::of(kRed));
    const auto image = stage.add<Image>(Texture::fromBitmap(page, 2));
    // At scale 2 the page is 1000 wide, and mirrored about 600 it spans -400 to 600. Stage 90 is
    // then page 510, in the blue half, and stage 110 is page 490, in the red.
    image->setScaleX(-1);
    image->setX(600);
    EXPECT_EQ(colourAt(90, 50), Rgba::of(kBlue));
    EXPECT_EQ(colourAt(110, 50), Rgba::of(kRed));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAGpu, Drawing, testing::Values("opengl", "software"));

TEST_F(StageTest, OnlyWholePicturesWithinTheLimitAreDecoded) {
    const TemporaryFolder folder;
    SdlGraphics::writePng(Bitmap(30, 2), folder.path() / "wide.png");
    const std::string png = readFile(folder.path() / "wide.png").value();
    EXPECT_EQ(decodeImage(png)->width, 30);
    EXPECT_EQ(decodeImage(png, 29), nullptr);
    // A PNG's signature and header take 33 bytes, so 40 bytes still tell the size but hold no
    // pixels.
    EXPECT_EQ(decodeImage(png.substr(0, 40)), nullptr);
    EXPECT_EQ(decodeImage("<svg width='9999' height='9999'/>"), nullptr);
}

TEST_F(StageTest, ADamagedPictureLeavesItsReasonToTheCallerAndNothingUnnamedOnTheConsole) {
    const TemporaryFolder folder;
    Bitmap noise(64, 64);
    for (std::size_t i = 0; i < noise.pixels.size(); ++i)
        noise.pixels[i] = Rgba::of(static_cast<Color>(i * 2654435761U));
    SdlGraphics::writePng(noise, folder.path() / "noise.png");
    std::string png = readFile(folder.path() / "noise.png").value();
    const std::string whole = png;
    // Starts past the chunk's name, so the damage falls on compressed data and leaves the header
    // readable.
    for (std::size_t at = png.find("IDAT") + 40; at < png.find("IDAT") + 60; ++at)
        png[at] = static_cast<char>(png[at] ^ 0x55);

    for (const auto& [bytes, maxSide, isDecoded] : {std::tuple{whole, kMaxImageSide, true},
                                                    {whole, 63, false},
                                                    {png, kMaxImageSide, false},
                                                    {whole.substr(0, whole.size() / 2), kMaxImageSide, false},
                                                    {std::string("GIF89a"), kMaxImageSide, false}}) {
        std::string failure;
        testing::internal::CaptureStderr();
        const bool decoded = decodeImage(bytes, maxSide, &failure) != nullptr;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(decoded, isDecoded);
        EXPECT_EQ(failure.empty(), isDecoded) << failure;
    }
}

} // namespace
} // namespace brenlow
