/*
 * Shows a growing text over a half-transparent black shade.
 */
#include "icecream/screens/title/DebugScreen.h"

#include "icecream/screens/controls/Labels.h"
#include "platform/core/Text.h"
#include "platform/display/Quad.h"

namespace brenlow {

namespace {

constexpr LabelStyle kLines{300,          360,          {G::FONT_PROXIMANOVACONB_20, 6}, G::TEXT_COLOR_WHITE,
                            HAlign::Left, TextFit::Wrap};
constexpr double kShadeAlpha = 0.5;

} // namespace

// The alpha is set on the shade alone, so the text stays opaque.
DebugScreen::DebugScreen() {
    add<Quad>(kLines.width, kLines.height, 0x000000)->setAlpha(kShadeAlpha);
    txt = addChild(makeLabel("Debug log\n", kLines));
    setTouchable(false);
}

// Rebuilds the whole text for each line, so a long log costs more with each call until `clear`.
void DebugScreen::log(std::string_view line) {
    txt->setText(concat(txt->text(), line, '\n'));
}

} // namespace brenlow
