#pragma once

#include "platform/core/Geometry.h"

#include <map>
#include <string>
#include <string_view>

namespace brenlow {

/// Where the elements of the menu screens stand, in whole logical pixels: `G::pos->MONEY["txt"]`.
class UIPositions {
public:
    struct Section {
        /// An element that the text lacks is reported as an error and stands at the origin.
        Point operator[](std::string_view element) const;

        std::map<std::string, Point, std::less<>> points;
    };

    void setData(std::string_view text);

    Section NAVIGATION;
    Section NEWS;
    Section ADVERTISING;
    Section UPGRADES;
    Section STAFF;
    Section LOCATION;
    Section INGREDIENTS;
    Section PRODUCT;
    Section STOCK_BAR;
    Section MONEY;
};

} // namespace brenlow
