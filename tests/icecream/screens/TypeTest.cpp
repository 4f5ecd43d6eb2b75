#include "harness/GameDriver.h"
#include "icecream/model/data/BuiltInData.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/DrawList.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace brenlow {
namespace {

using namespace testing;

/// Every text of both languages.
std::vector<std::string> allCopy() {
    std::vector<std::string> texts;
    for (const std::string_view xml : {embedded::copyXML_EN(), embedded::copyXML_IT()}) {
        pugi::xml_document copy;
        copy.load_buffer(xml.data(), xml.size());
        for (const pugi::xpath_node& text : copy.select_nodes("//text()"))
            if (std::string_view(text.node().value()).find_first_not_of(" \n") != std::string_view::npos)
                texts.emplace_back(text.node().value());
    }
    return texts;
}

/// Where on the screen each glyph of `field` begins, less where the first one does.
std::vector<Point> glyphSpacing(const TextField& field) {
    const Stage& stage = mainStage();
    const Matrix toScreen = stage.windowTransform(stage.screenSize());
    DrawList list;
    field.render(list, {.matrix = toScreen, .clip = {0, 0, stage.screenSize().x, stage.screenSize().y}});
    std::vector<Point> corners;
    for (const DrawList::Batch& batch : list.batches())
        for (std::size_t corner = 0; corner < batch.vertices.size(); corner += 4)
            corners.push_back({batch.vertices[corner].x, batch.vertices[corner].y});
    const Point first = corners.empty() ? Point{} : corners.front();
    for (Point& corner : corners)
        corner = corner - first;
    return corners;
}

// Where a font is drawn pixel for pixel, each glyph is moved onto a whole pixel. Were its pen to advance by
// fractions, the gap between two letters, or two lines, would change with the fraction of a pixel where the
// text begins.
TEST(Type, EveryTextKeepsItsSpacingWhereverItBeginsOnTheScreen) {
    const std::vector<std::string> texts = allCopy();
    ASSERT_GT(texts.size(), 200U);
    constexpr Point kCorner{40, 20};
    constexpr std::array kFractions{0.25, 0.5, 0.75};
    for (const ScreenSize screen : {ScreenSize{480, 320}, ScreenSize{672, 448}, ScreenSize{1136, 640}}) {
        GameDriver game({.screen = screen});
        game.reachTitle();
        const double screenPixel = 1 / mainStage().contentScaleFactor();
        for (const char* font :
             {G::FONT_PROXIMANOVACONB_10, G::FONT_PROXIMANOVACONB_15, G::FONT_PROXIMANOVACONB_18,
              G::FONT_PROXIMANOVACONB_20, G::FONT_PROXIMANOVACONB_N_10, G::FONT_PROXIMANOVACONB_N_18,
              G::FONT_PROXIMANOVACONB_N_20}) {
            const double size = FontRegistry::inst().get(font)->size() * screenPixel;
            int uneven = 0;
            for (const std::string& text : texts) {
                TextField field(200, 100, text, {.font = font, .size = size, .hAlign = HAlign::Left});
                field.setPosition(kCorner);
                const std::vector<Point> onWholePixels = glyphSpacing(field);
                for (const double fraction : kFractions) {
                    field.setPosition(kCorner + Point{fraction, fraction} * screenPixel);
                    uneven += glyphSpacing(field) != onWholePixels;
                }
            }
            EXPECT_EQ(uneven, 0) << font << " on " << screen.width << "x" << screen.height;
        }
    }
}

} // namespace
} // namespace brenlow
