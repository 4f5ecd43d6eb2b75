/*
 * Bakes small SVG sources and checks the sizes written to the XML sheet, the pixels around a
 * packed picture, and the message a broken source gives. The first and last tests run the whole
 * baker on a temporary folder, while the pixel test renders, bleeds and packs by itself, in that
 * order.
 */
#include "bake/AtlasBaker.h"
#include "bake/Page.h"
#include "harness/TestRuntime.h"

#include <gmock/gmock.h>

namespace brenlow {
namespace {

using namespace testing;

std::string svg(const std::string& content) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='13' height='9'>" + content + "</svg>";
}

TEST(AtlasBaker, TrimsSharesAndKeepsLogicalSizesAtAnAwkwardScale) {
    const TemporaryFolder art;
    art.write("common.svg", svg("<linearGradient id='a'><stop stop-color='red'/></linearGradient>"
                                "<rect id='dot' x='5' y='5' width='5' height='5' fill='url(#a)'/>"));
    art.write("ui/sheet.svg",
              svg("<svg id='a' x='90' width='20' height='20'><use href='../common.svg#dot'/></svg>"
                  "<svg data-key='a twin' width='20' height='20'><use href='#a'/></svg>"));
    art.write("ui/deep/strip.svg", svg("<rect width='13' height='9'/>"));
    AtlasBaker(art.path() / "ui").bake(1.4, art.path());

    pugi::xml_document baked;
    ASSERT_TRUE(baked.load_file((art.path() / "ui.xml").c_str()));
    // An entry or attribute that is missing reads as -1, which none of the fixed sizes below
    // equals.
    const auto numbers = [&](const char* name, std::initializer_list<const char*> keys) {
        std::vector<double> values;
        for (const char* key : keys)
            values.push_back(
                baked.document_element().find_child_by_attribute("name", name).attribute(key).as_double(-1));
        return values;
    };
    // The dot covers 5 to 10 of 20 units, so 7 to 14 of 28 pixels. A margin of one pixel on each
    // side makes it 9 wide, starting at 6.
    EXPECT_THAT(numbers("a", {"frameX", "width", "frameWidth", "logicalWidth"}), ElementsAre(-6, 9, 28, 20));
    EXPECT_EQ(numbers("a twin", {"x", "y"}), numbers("a", {"x", "y"}));
    // 13 * 1.4 is 18.2, baked as 18, while the logical width stays 13.
    EXPECT_THAT(numbers("strip", {"width", "logicalWidth"}), ElementsAre(18, 13));
}

TEST(AtlasBaker, LeavesFilteringNoSeamAndNoDarkFringe) {
    constexpr Pixel kRed{255, 0, 0, 255};
    Raster piece =
        Raster::render({.width = 13, .height = 9, .svg = svg("<rect width='13' height='5' fill='red'/>")}, 1);
    piece.bleedColours();
    const Page page = Page::pack({piece}).value();
    const PixelRect place = page.places.front();
    // Diagonally outside the top right corner, where filtering would otherwise mix in whatever
    // lies beside the picture.
    EXPECT_EQ(page.raster.at(place.x + place.width, place.y - 1), kRed);
    // The first unpainted row is transparent but still red, so blending across the edge does not
    // darken it.
    EXPECT_EQ(page.raster.at(place.x, place.y + 5), (Pixel{255, 0, 0, 0}));
}

TEST(AtlasBaker, NamesABrokenSource) {
    const std::pair<std::string, const char*> kCases[] = {
        {"<svg>\n<g></svg>", "line 2"},
        {svg("<use href='other.svg#a'/>"), "leads nowhere"},
        {svg("<rect width='1' height='1' fill='url(#b)'/>"), "leads nowhere"},
        {svg("<g id='a'/><g id='a'/>"), "used twice"},
        {svg("<svg id='a'/>"), "needs a width"},
        {svg("<g/>"), "is empty"},
    };
    for (const auto& [source, complaint] : kCases) {
        const TemporaryFolder art;
        art.write("ui/broken.svg", source);
        EXPECT_THAT([&] { AtlasBaker(art.path() / "ui").bake(1, art.path()); },
                    ThrowsMessage<SourceError>(AllOf(HasSubstr("broken.svg"), HasSubstr(complaint))));
    }
}

} // namespace
} // namespace brenlow
