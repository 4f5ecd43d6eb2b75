/*
 * Draws the season's lines and a key to their colours as the content of a report page. Each set of
 * lines is rendered into one picture, so the lines themselves are never animated. A cream cover
 * lies over the graph, and the entry shrinks it towards its right edge to reveal the lines. The
 * order in which children are added matters, since later ones are drawn on top.
 */
#include "icecream/screens/reports/ReportsGraphScreen.h"

#include "icecream/model/Model.h"
#include "icecream/screens/reports/SeasonGraph.h"
#include "platform/core/Text.h"
#include "platform/display/Canvas.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace brenlow {

namespace {

using SeasonGraph::kArea;

/// Leaves room inside the panel for a label on either side.
constexpr Point kGraphCentre{103, 110};
constexpr Color kCream = 0xF6F1D1;
constexpr double kLineWidth = 4;

// In the graph's area.
constexpr Point kPaperAt{-3, -3};
constexpr Point kZeroLabelAt{-8, 78};
constexpr Point kDaysLabelAt{172, 78};
constexpr LabelStyle kZeroLabel{24, 18, fonts::kText10, G::TEXT_COLOR_BROWN, HAlign::Left};
constexpr LabelStyle kDaysLabel{34, 36, fonts::kText10, G::TEXT_COLOR_BROWN, HAlign::Left, TextFit::Wrap};

struct KeyEntry {
    std::string_view text;
    Color color;
    /// The left end of its sample.
    Point at;
};

// Positions are in the key's own space, in two columns and two rows.
constexpr KeyEntry kKeyEntries[] = {
    {"Profit/Loss", SeasonGraph::kProfitColor, {20, 20}},
    {"Overheads", SeasonGraph::kOverheadsColor, {120, 20}},
    {"Ice Creams Sold", SeasonGraph::kSoldColor, {20, 40}},
    {"Assets", SeasonGraph::kAssetsColor, {120, 40}},
};
constexpr double kKeyY = 180;
constexpr Point kKeyPlateAt{8, 5};
constexpr double kSampleLength = 20;
constexpr double kSampleWidth = 3;
constexpr Point kKeyLabelOffset{24, -6};
constexpr LabelStyle kKeyLabel{80, 18, fonts::kText10, G::TEXT_COLOR_BROWN, HAlign::Left};

/// A picture of the lines, as sharp as the screen and just large enough for them.
std::shared_ptr<Image> drawLines(std::vector<SeasonGraph::Line> lines, double thickness) {
    // Points are moved right and down by one thickness, so that a stroke along the zero edge is
    // not cut off, and the picture is then placed that much up and left to make up for it. For the
    // key's samples, 3 thick, the farthest point is 140, 40; it moves to 143, 43 and the canvas is
    // 146 by 46.
    Point farthest;
    for (auto& line : lines) {
        for (Point& point : line.points) {
            point = point + Point{thickness, thickness};
            farthest = {std::max(farthest.x, point.x), std::max(farthest.y, point.y)};
        }
    }
    Canvas canvas(std::ceil(farthest.x + thickness), std::ceil(farthest.y + thickness),
                  mainStage().contentScaleFactor());
    for (const auto& line : lines)
        canvas.strokeLine(line.points, thickness, {line.color});
    auto image = std::make_shared<Image>(canvas.toTexture());
    image->setPosition(-thickness, -thickness);
    return image;
}

} // namespace

void ReportsGraphScreen::buildContent() {
    buildGraph();
    buildKey();
}

void ReportsGraphScreen::buildGraph() {
    _graph = _panel->add<Sprite>();
    _graph->setTouchable(false);
    // With the pivot at the centre of the area, the graph pops in around its middle, and its
    // children can still use the area's coordinates.
    _graph->setPivot(kArea.center().x, kArea.center().y);
    _graph->setPosition(kGraphCentre);
    generateGraph();

    // The round ends of the lines stand out of the area, and must be covered too.
    const Rect cover = kArea.inflated(kLineWidth / 2 + 1);
    _mask = _graph->add<Quad>(cover.width, cover.height, kCream);
    // The pivot is on the right edge, so scaling x to 0 draws the left edge across and uncovers
    // the earliest days first.
    _mask->setPivot(cover.width, 0);
    _mask->setPosition(cover.right(), cover.y);

    // Both labels are added after the cover and so are visible before the wipe.
    _graph->addChild(makeLabel("0", kZeroLabel, kZeroLabelAt));
    _graph->addChild(makeLabel(concat(G::model->currentDay(), " \nday(s)"), kDaysLabel, kDaysLabelAt));
}

void ReportsGraphScreen::generateGraph() {
    _graph->addChild(_art.image("reports_graph_paper", kPaperAt));
    _graph->addChild(drawLines(SeasonGraph::plot(*G::model), kLineWidth));
}

void ReportsGraphScreen::buildKey() {
    const double middle = frameWidth(*_panel) / 2;
    _key = _panel->add<Sprite>();
    _key->setTouchable(false);
    // Pivot and position share the same x, so children keep the panel's x coordinates while the
    // key still pops in around its middle.
    _key->setPivot(middle, 0);
    _key->setPosition(middle, kKeyY);
    _key->addChild(_art.image("reports_graph_key", kKeyPlateAt));

    std::vector<SeasonGraph::Line> samples;
    for (const auto& [text, color, at] : kKeyEntries) {
        // A sample that starts at 20, 20 ends at x 40, and its label starts at 44, 14.
        samples.push_back({color, {at, at + Point{kSampleLength, 0}}});
        _key->addChild(makeLabel(text, kKeyLabel, at + kKeyLabelOffset));
    }
    _key->addChild(drawLines(std::move(samples), kSampleWidth));
}

// The wipe starts 0.1 seconds after the graph begins to pop in and ends at 1.06 seconds. The cover
// then stays at no width, which suits a page that the book builds afresh for each visit.
std::vector<Motion> ReportsGraphScreen::bringContentIn() {
    return {
        popIn(_graph, {.delay = 0.16, .overshoot = 1.4}),
        popIn(_key, {.delay = 0.2, .overshoot = 1.4}),
        {_mask, {}, TweenValues{.scaleX = 0}, {.duration = 0.8, .delay = 0.26, .ease = ease::strongOut}},
    };
}

// Content vanishes at once and adds no motions, so the exit is left to the frame's own parts.
std::vector<Motion> ReportsGraphScreen::takeContentOut() {
    _graph->setVisible(false);
    _key->setVisible(false);
    return {};
}

} // namespace brenlow
