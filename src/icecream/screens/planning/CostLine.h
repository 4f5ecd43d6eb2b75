#pragma once

#include "icecream/model/data/UIPositions.h"
#include "icecream/screens/controls/ArtKit.h"
#include "icecream/screens/controls/Labels.h"

namespace brenlow {

struct CostLineStyle {
    /// A path in the copy.
    std::string_view caption;
    LabelStyle captionStyle;
    std::string_view well;
    double valueWidth;
    HAlign valueAlign = HAlign::Right;
};

/// A caption and, beside it, a sum of money in a well with a coin. It and its box scale about their centres.
class CostLine : public Sprite {
public:
    /// Reads the "cost_" positions of `at`.
    CostLine(const ArtKit& art, const UIPositions::Section& at, const CostLineStyle& style);

    void show(double amount) { _value->setText(moneyText(amount)); }
    const std::shared_ptr<Sprite>& box() const { return _box; }

private:
    std::shared_ptr<TextField> _value;
    std::shared_ptr<Sprite> _box;
};

} // namespace brenlow
