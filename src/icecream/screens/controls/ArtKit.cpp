/*
 * Builds pictures and buttons from names in one atlas. `image` and `button` fetch their pictures
 * through `texture`, and `menuButton` adds a caption to what `button` makes.
 */
#include "icecream/screens/controls/ArtKit.h"

#include "icecream/screens/controls/Labels.h"
#include "icecream/screens/controls/Placing.h"
#include "platform/display/TextureAtlas.h"
#include "zq/loading/ZqAssetManager.h"

namespace brenlow {

namespace {

/// How far the face of every pressed skin is drawn below that of the raised one.
constexpr double kPressDepth = 2;
constexpr LabelStyle kMenuCaption{70, 22, fonts::kText15, G::TEXT_COLOR_WHITE};
constexpr double kMenuCaptionDrop = 5;

} // namespace

ArtKit::ArtKit(const std::string& atlasName)
    : _atlas(ZqAssetManager::inst().requireTextureAtlas(atlasName)) {}

Texture ArtKit::texture(std::string_view name) const {
    // An empty name never reaches the atlas. States that a `SkinNames` leaves out thus arrive in
    // `ButtonSkins` as empty textures.
    return name.empty() ? Texture() : _atlas->getTexture(name);
}

std::shared_ptr<Image> ArtKit::image(std::string_view name, Point at) const {
    auto image = std::make_shared<Image>(texture(name));
    image->setPosition(at);
    image->setTouchable(false);
    return image;
}

std::shared_ptr<Button> ArtKit::button(const SkinNames& names, Point at) const {
    // The textures go in by position and share one type, so a swapped pair would compile and show
    // the wrong state.
    auto button = std::make_shared<Button>(
        ButtonSkins{texture(names.up), texture(names.hover), texture(names.down), texture(names.disabled),
                    texture(names.selected), texture(names.selectedHover), texture(names.selectedDown)});
    button->setPosition(at);
    button->setPressDepth(kPressDepth);
    return button;
}

std::shared_ptr<Button> ArtKit::menuButton(std::string_view caption, Point centre) const {
    auto made = button(skins::kMenu);
    // Measured before the caption is added, so the caption's own size cannot shift it.
    const Point captionCentre = made->localBounds().center() + Point{0, kMenuCaptionDrop};
    // Added to the face, not to the button, so that the caption sinks with the skin when pressed.
    made->face().addChild(centredAt(makeLabel(caption, kMenuCaption), captionCentre));
    return centredAt(made, centre);
}

} // namespace brenlow
