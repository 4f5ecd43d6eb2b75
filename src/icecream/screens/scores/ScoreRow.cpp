/*
 * Builds one line of the scores table from fixed columns, each text cell cut to its column's width
 * with an ellipsis.
 */
#include "icecream/screens/scores/ScoreRow.h"

#include "icecream/screens/controls/Labels.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "zq/apis/facebookgraph/ZqFBUser.h"
#include "zq/loading/ZqAssetManager.h"

namespace brenlow {

namespace {

struct Column {
    double x;
    double width;
    HAlign align;
};

constexpr Column kRank{0, 25, HAlign::Right};
constexpr Column kName{50, 100, HAlign::Left};
constexpr Column kScore{150, 55, HAlign::Right};
constexpr double kTextY = 2;
constexpr double kHeight = 14;
constexpr Point kPictureAt{32, 1};

// Control characters, such as a line break in a name, become spaces, which keeps the text on one
// line. The test takes an `unsigned char` because the bytes of accented UTF-8 letters would be
// negative in a signed `char` and be replaced too.
std::shared_ptr<TextField> makeCell(const Column& column, std::string text) {
    std::ranges::replace_if(
        text, [](unsigned char letter) { return letter < ' '; }, ' ');
    return makeLabel(text,
                     {.width = column.width,
                      .height = kHeight,
                      .font = fonts::kText10,
                      .align = column.align,
                      .fit = TextFit::Ellipsis,
                      .vAlign = VAlign::Center},
                     {column.x, kTextY});
}

} // namespace

ScoreRow::ScoreRow(const ZqFBUser& user, std::string name) {
    // A picture still loading is left out for good, since this is looked at just once; the gap
    // from x 32 to 46 then stays empty.
    if (user.picture_loader && user.picture_loader->loaded()) {
        const auto picture =
            add<Image>(Texture::fromBitmap(user.picture_loader->bm(), ZqAssetManager::inst().scaleFactor));
        picture->setWidth(kHeight);
        picture->setHeight(kHeight);
        picture->setPosition(kPictureAt);
    }
    addChild(makeCell(kRank, numberText(user.rank)));
    addChild(makeCell(kName, std::move(name)));
    addChild(makeCell(kScore, copyText("GENERAL.EURO") + moneyText(user.score)));
}

} // namespace brenlow
