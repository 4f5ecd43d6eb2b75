/*
 * Holds the scene registry and the helpers that scenes draw on.
 */
#include "gallery/Gallery.h"

#include "icecream/services/AssetLoader.h"
#include "platform/display/Quad.h"

namespace brenlow::gallery {

std::map<std::string, Scene>& scenes() {
    // Created on first use, so scenes in other files can register during static initialisation in
    // any order.
    static std::map<std::string, Scene> all;
    return all;
}

Sprite& blankCanvas(GameDriver& game, Color background) {
    game.reachTitle();
    Sprite& canvas = *mainStage().add<Sprite>();
    canvas.add<Quad>(mainStage().stageWidth(), mainStage().stageHeight(), background);
    return canvas;
}

void loadPlace(GameDriver& game, std::string_view placeId) {
    G::assetLoader->loadLocation(placeId);
    game.advance(1000);
}

} // namespace brenlow::gallery
