/*
 * Writes small files to a temporary folder, queues and loads them, then asks the manager for
 * textures and atlases by name. A name is the file's name up to the first dot, so a picture and
 * its XML share one and are joined into an atlas when it is asked for, or during loading if init
 * says so. Files that fail are reported while the queue runs on to a ratio of 1.
 */
#include "zq/loading/ZqAssetManager.h"
#include "support/StageTest.h"

namespace brenlow {
namespace {

using namespace testing;

class Assets : public StageTest {
protected:
    Assets() { assets.init(2); }

    void writePicture(const std::string& name) {
        SdlGraphics::writePng(Bitmap(8, 8), folder.write(name, ""));
    }
    void writeAtlas(const std::string& name) {
        writePicture(name + ".png");
        folder.write(name + ".xml", "<TextureAtlas imagePath='" + name + R"(.png'>
            <SubTexture name="b2" width="4" height="4"/><SubTexture name="b1" width="8" height="4"/>
            <SubTexture name="outside" x="6" width="4" height="4"/></TextureAtlas>)");
    }
    template <class Item>
    std::vector<double> load(const Item& item) {
        std::vector<double> ratios;
        assets.enqueue(item);
        assets.loadQueue([&](double ratio) { ratios.push_back(ratio); });
        // The callback fills a local, so the queue has to be finished within this time.
        advance(50);
        return ratios;
    }

    const TemporaryFolder folder;
    ZqAssetManager& assets = ZqAssetManager::inst();
};

TEST(AssetNames, AreFileNamesUpToTheFirstDot) {
    EXPECT_EQ(assetNameOf("app:/assets/fonts/1.4x/menu.large.fnt"), "menu");
    EXPECT_EQ(assetNameOf("a\\menu%20music.mp3"), "menu music");
    // The bracketed file name yields no name, so the folder above it gives one.
    EXPECT_EQ(assetNameOf("a/b/(c).png"), "b");
    EXPECT_THROW(assetNameOf("/?/"), std::invalid_argument);
}

TEST_F(Assets, AFolderLoadsWithSteadyProgressAndAtlasesAreBuiltOnRequest) {
    writeAtlas("ui");
    writePicture(".hidden.png");
    folder.write("notes.txt", "");
    // The picture and its XML count for half each. The hidden picture and the text file add no
    // steps.
    EXPECT_THAT(load(folder.path()), Pointwise(DoubleNear(1e-9), {0.0, 0.495, 0.5, 0.995, 1.0}));

    const auto atlas = assets.getTextureAtlas("ui");
    // The third region is left out: 6 + 4 reaches past the picture's 8 pixels.
    EXPECT_THAT(atlas->getNames(), ElementsAre("b1", "b2"));
    EXPECT_EQ(atlas->getTextures("b").front().width(), 4);
    EXPECT_EQ(assets.getTextureAtlas("ui"), atlas);
    EXPECT_FALSE(assets.getTexture("b1"));

    assets.disposeTextureAtlas("ui");
    EXPECT_NE(assets.getTextureAtlas("ui"), atlas);
    // After this call nothing is left to rebuild the atlas from until the folder is loaded again.
    assets.disposeTextureAtlas("ui", false);
    EXPECT_THROW(assets.getTextureAtlas("ui"), std::runtime_error);
    load(folder.path());
    EXPECT_TRUE(assets.getTextureAtlas("ui"));
    EXPECT_THAT([&] { load(folder.path()); },
                ThrowsMessage<std::runtime_error>(StrEq("Duplicate AFT name: ui")));
}

TEST_F(Assets, WhatIsMissingOrDamagedIsReportedAndTheLoadStillEnds) {
    writePicture("ui.png");
    for (const char* name : {"ui.xml", "tune.mp3", "photo.jpg", "font.fnt"})
        folder.write(name, "<rubbish");
    assets.enqueue(folder.path() / "absent", ZqAssetUrl{"app:/absent.png"});
    EXPECT_EQ(load(folder.path()).back(), 1);
    // Four rubbish files and two that are absent make six. The picture itself is good.
    EXPECT_THAT(errors, SizeIs(6));
    EXPECT_EQ(assets.getSound("tune"), nullptr);
    EXPECT_EQ(assets.getTextureAtlas("ui"), nullptr);
    EXPECT_THAT([&] { assets.requireTextureAtlas("ui"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("\"ui\"")));
}

TEST_F(Assets, UploadAtLoadMakesAtlasesAndReportsCompressedData) {
    assets.init(1, false, true);
    writeAtlas("ui");
    folder.write("packed.atf", "ATF");
    assets.enqueue(ZqEmbeddedAssets{"built in", {{"Zebra", std::make_shared<const Bitmap>(2, 2)}}});
    EXPECT_EQ(load(folder.path()).back(), 1);
    // Sorting ignores case, or Zebra would come first.
    EXPECT_THAT(assets.getTextureNames(), ElementsAre("b1", "b2", "Zebra"));
    EXPECT_FALSE(assets.getTexture("packed"));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("compressed")));
}

} // namespace
} // namespace brenlow
