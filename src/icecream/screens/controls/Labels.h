#pragma once

#include "icecream/model/G.h"
#include "platform/display/TextField.h"

namespace brenlow {

/// A bitmap font at the size that it was baked for.
struct Font {
    std::string_view name;
    double size;
};

/// The digits of the `kDigits` fonts are equally wide, so a changing number stands still.
namespace fonts {
inline constexpr Font kText10{G::FONT_PROXIMANOVACONB_10, 10};
inline constexpr Font kText15{G::FONT_PROXIMANOVACONB_15, 15};
inline constexpr Font kText18{G::FONT_PROXIMANOVACONB_18, 18};
inline constexpr Font kText20{G::FONT_PROXIMANOVACONB_20, 20};
inline constexpr Font kDigits10{G::FONT_PROXIMANOVACONB_N_10, 10};
inline constexpr Font kDigits18{G::FONT_PROXIMANOVACONB_N_18, 18};
inline constexpr Font kDigits20{G::FONT_PROXIMANOVACONB_N_20, 20};
} // namespace fonts

/// A text's box and look. It is one line, drawn smaller should it be too long, unless `fit` says otherwise.
struct LabelStyle {
    double width = 0;
    double height = 0;
    Font font = fonts::kText18;
    Color color = G::TEXT_COLOR_BROWN;
    HAlign align = HAlign::Center;
    TextFit fit = TextFit::Shrink;
    VAlign vAlign = VAlign::Top;
};

/// An untouchable text with the top-left corner of its box at `at`.
std::shared_ptr<TextField> makeLabel(std::string_view text, const LabelStyle& style, Point at = {});

/// A text of the current copy, such as "GENERAL.CLOSE".
std::string copyText(std::string_view path);

/// To the cent, halves away from zero as every test of money rounds, and no currency sign: 0.999999 shows
/// 1.00, and -0.004 shows 0.00.
std::string moneyText(double amount);
/// A whole percentage, the rest cut off, and no sign. What is not finite reads as 0.
std::string percentText(double ratio);

} // namespace brenlow
