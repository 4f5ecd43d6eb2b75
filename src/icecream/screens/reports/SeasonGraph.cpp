/*
 * Turns the closed days' figures into polylines for the season's graph. `plot` has `rangeOf` scan
 * the series for one common span, then measures heights against it, so the lines share a single
 * scale.
 */
#include "icecream/screens/reports/SeasonGraph.h"

#include "icecream/model/ReportFigures.h"

#include <algorithm>

namespace brenlow::SeasonGraph {

namespace {

struct Series {
    double (ReportFigures::*figure)(int day) const;
    Color color;
    double scale = 1;
    bool startsAtZero = true;
};

constexpr Series kSeries[] = {
    {&ReportFigures::calculateConesSoldAll, kSoldColor},
    {&ReportFigures::calculateProfitLossAll, kProfitColor},
    {&ReportFigures::calculateOverheadsAll, kOverheadsColor},
    {.figure = &ReportFigures::calculateTotalAssetsAll,
     .color = kAssetsColor,
     .scale = 0.4,
     .startsAtZero = false},
};

constexpr double kHeadroom = 1.2;

/// The span of values that the height above the zero line stands for.
double rangeOf(const ReportFigures& figures) {
    // Starting both at zero keeps the zero line within the span even when the values are all of
    // one sign.
    double smallest = 0;
    double largest = 0;
    for (const Series& series : kSeries) {
        for (int day = 0; day < figures.currentDay(); ++day) {
            const double value = (figures.*series.figure)(day);
            smallest = std::min(smallest, value);
            largest = std::max(largest, value);
        }
    }
    return kHeadroom * (largest - smallest);
}

} // namespace

std::vector<Line> plot(const ReportFigures& figures) {
    const int days = figures.currentDay();
    if (days == 0)
        return {};
    const double range = rangeOf(figures);
    std::vector<Line> lines;
    for (const Series& series : kSeries) {
        // With values from 0 to 100 the range is 120, and an unscaled 100 lands at 80 * (1 - 100 /
        // 120), about 13. Without a range the line lies flat on zero, which avoids a division by
        // zero.
        const auto heightOn = [&](int day) {
            return range > 0 ? kZeroY * (1 - series.scale * (figures.*series.figure)(day) / range) : kZeroY;
        };
        Line line{series.color, {{0, series.startsAtZero ? kZeroY : heightOn(0)}}};
        // A day is plotted at its end: of four days, the first stands at x 42 and the last at 168,
        // the right edge.
        for (int day = 0; day < days; ++day)
            line.points.push_back({kArea.width * (day + 1) / days, heightOn(day)});
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace brenlow::SeasonGraph
