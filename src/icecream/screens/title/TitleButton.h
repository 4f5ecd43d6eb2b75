#pragma once

#include "icecream/screens/controls/ArtKit.h"
#include "icecream/screens/controls/Labels.h"

namespace brenlow {

/// How a button of the title screen or the language chooser looks. The defaults are those of a small one.
struct TitleButtonStyle {
    /// A path in the copy.
    std::string_view caption;
    double captionX = 18;
    LabelStyle label{80, 28, fonts::kText15, G::TEXT_COLOR_WHITE};
    SkinNames skins = withSelected({"btn_login", "btn_login_over", "btn_login_dwn"}, "btn_login_dwn");
};

/// A captioned button, placed by its centre. The icon, if there is one, overhangs its left edge.
std::shared_ptr<Button> makeTitleButton(const ArtKit& art, const TitleButtonStyle& style, Point centre,
                                        const Texture& icon = {});

} // namespace brenlow
