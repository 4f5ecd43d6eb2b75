#pragma once

#include <cmath>
#include <vector>

namespace brenlow {

/// A value that eases from point to point over the length of a sound.
struct Contour {
    struct Point {
        /// From 0 to 1, ascending.
        double progress;
        double value;
    };

    double at(double progress) const {
        const Point* before = &points.front();
        for (const Point& after : points) {
            if (progress < after.progress && before != &after) {
                const double share = (progress - before->progress) / (after.progress - before->progress);
                return std::lerp(before->value, after.value, share * share * (3 - 2 * share));
            }
            before = &after;
            if (progress < after.progress)
                break;
        }
        return before->value;
    }

    std::vector<Point> points;
};

} // namespace brenlow
