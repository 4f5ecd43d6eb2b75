/*
 * Registers one scene for each texture atlas, shown whole on a plain ground. addAtlases() only
 * stores closures; an atlas is looked up when its scene runs, after blankCanvas() has brought the
 * game to the title.
 */
#include "gallery/Gallery.h"
#include "platform/display/Image.h"
#include "zq/loading/ZqAssetManager.h"

namespace brenlow::gallery {

namespace {

/// The whole packed page, as large as the stage allows.
void showPage(Sprite& canvas, const char* name) {
    const auto page = canvas.add<Image>(G::assetManager->requireTextureAtlas(name)->texture());
    // The smaller ratio fits both sides: a 2048 x 1024 page on a 1024 x 768 stage gets min(0.5,
    // 0.75) = 0.5.
    page->setScale(
        std::min(mainStage().stageWidth() / page->width(), mainStage().stageHeight() / page->height()));
}

void addAtlases() {
    constexpr Color kNeutral = 0x9C9892;
    for (const char* name :
         {G::ATLAS_SPLASH, G::ATLAS_UI, G::ATLAS_UI_INGAME, G::ATLAS_SELLER, G::ATLAS_CUSTOMERS})
        scenes()[concat("atlas/", name)] = [name](GameDriver& game) {
            showPage(blankCanvas(game, kNeutral), name);
        };

    for (const char* place : kPlaces) {
        scenes()[concat("atlas/", place)] = [place](GameDriver& game) {
            Sprite& canvas = blankCanvas(game, kNeutral);
            // Has to come before showPage(), which requires the atlas by name.
            loadPlace(game, place);
            showPage(canvas, place);
        };
    }
}

const Scenes atlases(addAtlases);

} // namespace

} // namespace brenlow::gallery
