#pragma once

#include "icecream/model/G.h"
#include "platform/display/Button.h"

namespace brenlow {

class TextureAtlas;

/// The pictures of a button's states; see `ButtonSkins` for what an empty one falls back to.
struct SkinNames {
    std::string_view up;
    std::string_view hover;
    std::string_view down;
    std::string_view disabled;
    std::string_view selected;
    std::string_view selectedHover;
    std::string_view selectedDown;
};

constexpr SkinNames withSelected(SkinNames names, std::string_view selected,
                                 std::string_view selectedHover = {}) {
    names.selected = selected;
    names.selectedHover = selectedHover;
    return names;
}

/// The skins that more than one screen uses.
namespace skins {
inline constexpr SkinNames kMenu{.up = "button_menu_off",
                                 .hover = "button_menu_over",
                                 .down = "button_menu_down",
                                 .selected = "button_menu_down"};
inline constexpr SkinNames kAction{"button_action_off", "button_action_over", "button_action_down",
                                   "button_action_selected"};
inline constexpr SkinNames kBigArrow{"button_arrow_big_off", "button_arrow_big_over",
                                     "button_arrow_big_down"};
inline constexpr SkinNames kSmallArrow{"button_arrows_small_off", "button_arrows_small_over",
                                       "button_arrows_small_down", "button_arrows_small_end"};
inline constexpr SkinNames kClose{"btn_close_up", "btn_close_over", "btn_close_down"};
} // namespace skins

/// Makes pictures and buttons from one atlas, which it keeps for as long as it lives.
class ArtKit {
public:
    explicit ArtKit(const std::string& atlasName = G::ATLAS_UI);

    Texture texture(std::string_view name) const;
    /// An untouchable picture with its top-left corner at `at`.
    std::shared_ptr<Image> image(std::string_view name, Point at = {}) const;
    /// A button whose `face()` sinks with its skin.
    std::shared_ptr<Button> button(const SkinNames& names, Point at = {}) const;
    /// A menu button with a centred caption, placed by its centre.
    std::shared_ptr<Button> menuButton(std::string_view caption, Point centre) const;

private:
    std::shared_ptr<const TextureAtlas> _atlas;
};

} // namespace brenlow
