/*
 * Assembles a board from a left half and its mirror image, row by row, and gives it a pivot at its
 * centre. `FrameBuilder` keeps a running `_bottom` from which the next row starts, so the order of
 * the calls in `build` is the layout. `getPanelSprite` takes the centre from the finished height,
 * so it must build first. `placePanel` and `frameWidth` rely on that pivot.
 */
#include "icecream/screens/controls/PanelFrame.h"

#include "icecream/screens/controls/Placing.h"
#include "zq/common/ZqGlobals.h"

namespace brenlow {

namespace {

constexpr std::string_view kTopCorner = "menu_panel_topleft";
constexpr double kDividerSeam = 2;

/// Lays the board row by row, from the top down.
class FrameBuilder {
public:
    explicit FrameBuilder(const ArtKit& art) : _art(art), _width(2 * art.texture(kTopCorner).width()) {}

    std::shared_ptr<Sprite> build(const FrameShape& shape) {
        addPair(kTopCorner, shape.topOffset, 1);
        // `topOffset` is left out here, so the rows below the top corners stay where they are.
        _bottom = _art.texture(kTopCorner).height();
        if (shape.lowerHeight > 0) {
            addBody("menu_panel_toppixel", shape.upperHeight, kDividerSeam);
            addRow("menu_panel_divider");
            addBody("menu_panel_botpixel", shape.lowerHeight, shape.seam);
            addRow("menu_panel_botleft");
        } else {
            addBody("menu_panel_toppixel", shape.upperHeight, shape.seam);
            addFlippedRow(kTopCorner);
        }
        _frame->addChild(centredAcross(_art.image("menu_panel_title_underscore"), _width, shape.underlineY));
        for (const RulePair& pair : shape.rules)
            addRules(pair);
        return _frame;
    }

    Point centre() const { return {_width / 2, _bottom / 2}; }

private:
    void addRow(std::string_view name) {
        addPair(name, _bottom, 1);
        _bottom += _art.texture(name).height();
    }

    void addFlippedRow(std::string_view name) {
        // A negative scale draws upwards from its y, so the bottom moves first and the piece fills
        // the space above it.
        _bottom += _art.texture(name).height();
        addPair(name, _bottom, -1);
    }

    void addBody(std::string_view name, double height, double seam) {
        // The strip is stretched past its height by the seam, but `_bottom` is not moved by it, so
        // the next row overlaps the strip and hides the join: a body of 232 with a seam of 2 is
        // drawn 234 tall.
        addPair(name, _bottom, (height + seam) / _art.texture(name).height());
        _bottom += height;
    }

    void addRules(const RulePair& pair) {
        constexpr std::string_view kRule = "menu_panel_bot_sidescore";
        addPiece(kRule, {pair.leftX, pair.y}, {1, 1});
        // Mirrored, the rule extends leftwards from its x, so its width is added for its left edge
        // to land on `rightX`.
        addPiece(kRule, {pair.rightX + _art.texture(kRule).width(), pair.y}, {-1, 1});
    }

    void addPair(std::string_view name, double y, double scaleY) {
        addPiece(name, {0, y}, {1, scaleY});
        addPiece(name, {_width, y}, {-1, scaleY});
    }

    void addPiece(std::string_view name, Point at, Point scale) {
        const auto piece = _frame->addChild(_art.image(name, at));
        piece->setScaleX(scale.x);
        piece->setScaleY(scale.y);
        piece->setSmoothing(false);
    }

    const ArtKit& _art;
    double _width;
    double _bottom = 0;
    std::shared_ptr<Sprite> _frame = std::make_shared<Sprite>();
};

} // namespace

std::shared_ptr<Sprite> getPanelSprite(const ArtKit& art, const FrameShape& shape) {
    FrameBuilder builder(art);
    const auto frame = builder.build(shape);
    auto panel = shape.isBare ? frame : std::make_shared<Sprite>();
    if (!shape.isBare)
        panel->addChild(frame)->setTouchable(false);
    panel->setPivot(builder.centre().x, builder.centre().y);
    return panel;
}

void placePanel(Sprite& panel, double top) {
    // The position is that of the pivot: a board 240 tall with its top at 30 gets a y of 150.
    panel.setPosition(ZqGlobals::stageCenterX, top + panel.pivot().y);
}

} // namespace brenlow
