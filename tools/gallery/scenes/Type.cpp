#include "gallery/Gallery.h"
#include "icecream/model/Model.h"
#include "icecream/screens/controls/Labels.h"
#include "platform/core/Text.h"

namespace brenlow::gallery {

namespace {

/// What the screens set in the smallest fonts, besides the names of the places.
constexpr std::array kSmallTexts{"GENERAL.UNIT",          "GENERAL.TOTAL_COST",
                                 "GENERAL.COST_DAY",      "GENERAL.ONE_COST",
                                 "GENERAL.RATING",        "GENERAL.PLACE_COST",
                                 "GENERAL.RENT_THREE",    "GENERAL.REVENU_CONE",
                                 "GENERAL.BOUGHT",        "GENERAL.MIXER_ADDITIONAL",
                                 "GENERAL.SCORES_GLOBAL", "GENERAL.SCORES_FRIENDS",
                                 "PRODUCT.QUALITY",       "PRODUCT.COST",
                                 "PRODUCT.UNITS",         "PRODUCT.COST_INC",
                                 "PRODUCT.SELL",          "PRODUCT.PROFIT",
                                 "REPORTS.TODAY",         "REPORTS.YESTERDAY",
                                 "REPORTS.BEST",          "REPORTS.CURRENT_M",
                                 "REPORTS.LAST_M",        "REPORTS.BEST_M",
                                 "REPORTS.REVENUES",      "REPORTS.STOCKUSED",
                                 "REPORTS.WASTAGE",       "REPORTS.STOCKCOST",
                                 "REPORTS.MARGIN",        "REPORTS.OVERHEADS",
                                 "REPORTS.EQUIP"};
constexpr int kPlaceCount = 15;
/// Figures, in the font whose digits are equally wide.
constexpr std::array kFigures{"87654.32", "1990 / 84"};

constexpr double kMargin = 6;
constexpr double kColumnWidth = 115;
constexpr double kRowHeight = 12;
constexpr int kRowsPerColumn = 24;

/// One language in two columns, from `left`: the places, the other small texts and figures.
void setSmallTexts(Sprite& sheet, const Copy& copy, double left) {
    std::vector<std::pair<std::string, Font>> lines;
    lines.reserve(kPlaceCount + kSmallTexts.size() + kFigures.size());
    for (int place = 0; place < kPlaceCount; ++place)
        lines.emplace_back(copy.entryAt("PLACE.ITEM", place).title, fonts::kText10);
    for (const char* path : kSmallTexts)
        lines.emplace_back(copy.text(path), fonts::kText10);
    for (const char* figure : kFigures)
        lines.emplace_back(figure, fonts::kDigits10);

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto [column, row] = std::div(static_cast<int>(i), kRowsPerColumn);
        const LabelStyle style{kColumnWidth, kRowHeight, lines[i].second, G::TEXT_COLOR_BROWN, HAlign::Left};
        sheet.addChild(
            makeLabel(lines[i].first, style, {left + column * kColumnWidth, kMargin + row * kRowHeight}));
    }
}

/// The small texts of both languages on one sheet, to judge their letter spacing pixel for pixel.
void showSmallType(GameDriver& game) {
    Sprite& sheet = blankCanvas(game);
    setSmallTexts(sheet, game.model().xmlCopy_EN(), kMargin);
    setSmallTexts(sheet, game.model().xmlCopy_IT(), kMargin + 2 * kColumnWidth + kMargin);
    game.settle();
}

const Scenes type{{"type/small", showSmallType}};

} // namespace

} // namespace brenlow::gallery
