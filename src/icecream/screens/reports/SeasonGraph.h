#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/Bitmap.h"

#include <vector>

namespace brenlow {

class ReportFigures;

/// The shape of the season's graph, in an area with y measured down from its top.
namespace SeasonGraph {

inline constexpr Rect kArea{0, 0, 168, 120};
inline constexpr double kZeroY = 80;

inline constexpr Color kSoldColor = 0x5DD150;
inline constexpr Color kProfitColor = 0x0033FF;
inline constexpr Color kOverheadsColor = 0xD40000;
inline constexpr Color kAssetsColor = 0xFFB600;

struct Line {
    Color color;
    /// One at the left edge, then one for each closed day. A deep loss lies below the area.
    std::vector<Point> points;
};

/// Ice creams sold, profit, overheads and assets, in drawing order and on one scale. None before a day has
/// closed.
std::vector<Line> plot(const ReportFigures& figures);

} // namespace SeasonGraph

} // namespace brenlow
