/*
 * Lays out a table of labelled figures by adding pictures and text fields to the caller's
 * container. `create` picks the measurements for the column count, lays all the strips from the
 * top down, then places labels and values at the heights that the strips returned. `_panelBGposY`
 * is the running position that ties the strip methods together: each one moves it past what it has
 * drawn, so they must be called in the order in which the rows appear.
 */
#include "icecream/screens/reports/ReportTable.h"

#include "platform/core/Text.h"

#include <cmath>

namespace brenlow {

namespace {

/// Where the cells stand; the strip art of each column count has its borders painted to match.
struct Geometry {
    double stripX;
    // Values are aligned to the right edge of a cell this wide.
    double columnWidth;
    // Left edges of the columns. Entries past the column count are zero and are not read.
    std::array<double, 3> columnX;
};

/// For one, two and three columns.
constexpr Geometry kGeometries[] = {
    {46, 70, {104}},
    {22, 60, {78, 138}},
    {8, 45, {66, 116, 164}},
};

constexpr double kTop = 40;
// From the corner of a row's strip.
constexpr double kHeaderInset = 56;
constexpr Point kCellInset{2, 1};
constexpr double kDividerDrop = 1;

constexpr double kCellHeight = 14;
constexpr double kLabelWidth = 55;
constexpr double kUnitInset = 46;
constexpr double kUnitSize = 20;
/// The face sits high in its line: this much lower, it is in the middle of a strip.
constexpr double kTextDrop = 1.5;

/// Also of accented letters, "à" to "þ", whose second byte differs from their capital's as in ASCII.
std::string toUpperCase(std::string text) {
    // In UTF-8 this byte leads the letters from "À" to "ÿ". For example, "é" is C3 A9, and taking
    // 0x20 from its second byte gives C3 89, "É".
    constexpr unsigned char kLatinLead = 0xC3;
    unsigned char previous = 0;
    for (char& each : text) {
        const auto byte = static_cast<unsigned char>(each);
        // B7 is the division sign, which has no capital. BF, "ÿ", is left out because its capital
        // has a different lead byte.
        const bool isAccented = previous == kLatinLead && byte >= 0xA0 && byte <= 0xBE && byte != 0xB7;
        if (isAccented || (byte >= 'a' && byte <= 'z'))
            each = static_cast<char>(byte - ('a' - 'A'));
        previous = byte;
    }
    return text;
}

std::string valueText(const ReportRow& row, int source) {
    // Tested first, so that a row's function is not called with -1 as if it were a record.
    if (source == ReportColumn::kNothing)
        return "-";
    const double figure = row.figure(source);
    return row.isPercentage ? percentText(figure) : moneyText(figure);
}

} // namespace

void ReportTable::create(std::span<const ReportRow> rows, std::span<const ReportColumn> columns) {
    // Keeps the index into `kGeometries` within its three entries.
    if (columns.empty() || columns.size() > std::size(kGeometries))
        return;
    // Must be set before any strip is laid, as `addStripArt` puts it into the name of the art: two
    // columns ask for "reports_2column_tops".
    _columnCount = columns.size();
    // With two columns the strips start at x 22, the labels at 24 and the units at 70, and the
    // value columns at 78 and 138.
    const auto& [stripX, width, columnX] = kGeometries[_columnCount - 1];

    // All the strips come before any text, so that each kind is drawn in one batch.
    const std::vector<double> rowY = layStrips(rows, stripX);
    for (std::size_t row = 0; row < rows.size(); ++row)
        createLabel(rows[row], stripX + kCellInset.x, rowY[row]);
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const double x = columnX.at(column);
        createTextField(x, kTop + kCellInset.y, _headingAlign, width)->setText(columns[column].heading);
        // A row without a figure keeps its strip and label but gets no cells; calling its empty
        // function would throw.
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (rows[row].figure)
                createTextField(x, rowY[row], HAlign::Right, width)
                    ->setText(valueText(rows[row], columns[column].source));
    }
}

std::vector<double> ReportTable::layStrips(std::span<const ReportRow> rows, double x) {
    // The header strip stands at 40 and moves the position on by 15 + 2, so the first row's strip
    // is at 57 and its cells at 58. The next strip is at 74, unless a divider comes between.
    _panelBGposY = kTop;
    createBGHeader(x + kHeaderInset, _panelBGposY);
    std::vector<double> rowY;
    for (const ReportRow& row : rows) {
        // Noted before the strip is laid, because laying it moves the position on.
        rowY.push_back(_panelBGposY + kCellInset.y);
        if (row.weight == ReportRow::Weight::Total)
            createBGTotals(x, _panelBGposY);
        else
            createBGData(x, _panelBGposY);
        // The position is already past the row's strip here, so the divider falls below it.
        if (row.hasDividerBelow)
            createBGDivider(x, _panelBGposY);
    }
    return rowY;
}

void ReportTable::createLabel(const ReportRow& row, double x, double y) {
    const Color color = row.weight == ReportRow::Weight::Detail ? G::TEXT_COLOR_BROWN : G::TEXT_COLOR_RED;
    const std::string text = copyText(row.label);
    createTextField(x, y, HAlign::Left, kLabelWidth, kCellHeight, color)
        ->setText(row.isUpperCased ? toUpperCase(text) : text);
    if (row.figure)
        createSymbol(row.isPercentage ? "%" : copyText("GENERAL.EURO"), x + kUnitInset, y);
}

std::shared_ptr<Image> ReportTable::createBGDivider(double x, double y) {
    auto divider = addStripArt("divider", {x, y + kDividerDrop});
    // Rounding keeps the rows that follow on whole coordinates: a divider 1.6 high moves them down
    // by 2 + 4.
    _panelBGposY += std::round(divider->height()) + 2 * BG_PANEL_SPACER;
    return divider;
}

std::shared_ptr<Image> ReportTable::createStrip(std::string_view kind, double x, double y) {
    auto strip = addStripArt(kind, {x, y});
    // The art is set to one height whatever its own, which the fixed step below relies on.
    strip->setHeight(BG_PANEL_HEIGHT);
    _panelBGposY += BG_PANEL_HEIGHT + BG_PANEL_SPACER;
    return strip;
}

std::shared_ptr<Image> ReportTable::addStripArt(std::string_view kind, Point at) {
    return _container.addChild(_art.image(concat("reports_", _columnCount, "column_", kind), at));
}

std::shared_ptr<TextField> ReportTable::createTextField(double x, double y, HAlign align, double width,
                                                        double height, Color color) {
    auto cell = _container.addChild(makeLabel("", {width, height, fonts::kText10, color, align}, {x, y}));
    // A negative pivot draws the text lower while the cell's own y stays that of its row.
    cell->setPivot(0, -kTextDrop);
    return cell;
}

std::shared_ptr<TextField> ReportTable::createSymbol(std::string_view text, double x, double y) {
    auto symbol = createTextField(x, y, HAlign::Left, kUnitSize, kUnitSize);
    symbol->setText(text);
    return symbol;
}

} // namespace brenlow
