#pragma once

#include "icecream/screens/controls/ArtKit.h"
#include "icecream/screens/controls/Labels.h"

#include <span>

namespace brenlow {

/// One line of the accounts.
struct ReportRow {
    /// A detail has a brown label, a subtotal a red one, and a total a strip of its own kind as well.
    enum class Weight { Detail, Subtotal, Total };

    /// A path in the copy.
    std::string_view label;
    /// The figure for a column's source. A row without one is a caption.
    std::function<double(int source)> figure;
    Weight weight = Weight::Detail;
    bool isUpperCased = false;
    /// The figure is a ratio, shown as a whole percentage; any other is money.
    bool isPercentage = false;
    bool hasDividerBelow = false;
};

struct ReportColumn {
    static constexpr int kNothing = -1;

    std::string heading;
    /// The record, day or month that the rows are asked about, or `kNothing` for a column of dashes.
    int source = kNothing;
};

/// Lays out labelled rows of figures on strips. It reads each figure once and keeps none.
class ReportTable {
public:
    static constexpr double BG_PANEL_HEIGHT = 15;
    static constexpr double BG_PANEL_SPACER = 2;

    ReportTable(Sprite& container, const ArtKit& art, HAlign headingAlign)
        : _container(container), _art(art), _headingAlign(headingAlign) {}

    /// Builds a whole table of one, two or three columns, and nothing for any other number.
    void create(std::span<const ReportRow> rows, std::span<const ReportColumn> columns);

private:
    /// Returns the y of each row's cells.
    std::vector<double> layStrips(std::span<const ReportRow> rows, double x);
    void createLabel(const ReportRow& row, double x, double y);

    // Each strip moves `_panelBGposY` on.
    std::shared_ptr<Image> createBGHeader(double x, double y) { return createStrip("tops", x, y); }
    std::shared_ptr<Image> createBGTotals(double x, double y) { return createStrip("totals", x, y); }
    std::shared_ptr<Image> createBGData(double x, double y) { return createStrip("divider", x, y); }
    std::shared_ptr<Image> createBGDivider(double x, double y);
    std::shared_ptr<Image> createStrip(std::string_view kind, double x, double y);
    std::shared_ptr<Image> addStripArt(std::string_view kind, Point at);

    std::shared_ptr<TextField> createTextField(double x, double y, HAlign align = HAlign::Left,
                                               double width = 45, double height = 14,
                                               Color color = G::TEXT_COLOR_BROWN);
    std::shared_ptr<TextField> createSymbol(std::string_view text, double x, double y);

    Sprite& _container;
    const ArtKit& _art;
    HAlign _headingAlign;
    std::size_t _columnCount = 0;
    double _panelBGposY = 0;
};

} // namespace brenlow
