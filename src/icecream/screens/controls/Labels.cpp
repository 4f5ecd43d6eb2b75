#include "icecream/screens/controls/Labels.h"

#include "icecream/model/Model.h"
#include "zq/text/ZqStringUtils.h"

namespace brenlow {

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
    return ZqStringUtils::roundNumber(amount, 2);
}

} // namespace brenlow
