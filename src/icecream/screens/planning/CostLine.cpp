/*
 * Puts a caption beside a box that holds the well, the coin and the sum. The sum is empty until
 * show() is first called, and the pivot is set last, when the row has its children and its
 * position.
 */
#include "icecream/screens/planning/CostLine.h"

#include "icecream/screens/controls/Placing.h"

namespace brenlow {

CostLine::CostLine(const ArtKit& art, const UIPositions::Section& at, const CostLineStyle& style)
    : _value(makeLabel({}, {style.valueWidth, 28, fonts::kDigits18, G::TEXT_COLOR_WHITE, style.valueAlign},
                       at["cost_value_text"])),
      _box(makeGroup(at["cost_panel"], {art.image(style.well, at["cost_panel_image"]),
                                        art.image("icon_euros_small", at["cost_icon_image"]), _value})) {
    _value->setName("cost");
    addChild(makeLabel(copyText(style.caption), style.captionStyle, at["cost_text"]));
    addChild(_box);
    setPosition(at["cost_sprite"]);
    centerPivotInPlace();
}

} // namespace brenlow
