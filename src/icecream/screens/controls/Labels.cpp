#include "icecream/screens/controls/Labels.h"

#include "icecream/model/Model.h"
#include "icecream/model/data/Money.h"
#include "zq/maths/Math2.h"
#include "zq/text/ZqStringUtils.h"

#include <cmath>

namespace brenlow {

namespace {

/// Percentages are cut, not rounded, so a rating of 0.58 that comes out as 57.999999 would lose a point.
double withoutNoise(double figure) {
    constexpr double kMillionths = 1e6;
    const double rounded = std::round(figure * kMillionths) / kMillionths;
    return rounded == 0 ? 0 : rounded;
}

} // namespace

std::shared_ptr<TextField> makeLabel(std::string_view text, const LabelStyle& style, Point at) {
    auto label = std::make_shared<TextField>(
        style.width, style.height, text,
        TextFormat{style.font.name, style.font.size, style.color, style.align, style.vAlign, style.fit});
    label->setPosition(at);
    return label;
}

std::string copyText(std::string_view path) {
    return G::model->xmlCopy().text(path);
}

std::string moneyText(double amount) {
    // Cut only once it is whole cents, so that it reads as the rules reckon it.
    return ZqStringUtils::roundNumber(money::toCent(amount), 2);
}

std::string percentText(double ratio) {
    return concat(Math2::toInt(withoutNoise(ratio * 100)));
}

} // namespace brenlow
