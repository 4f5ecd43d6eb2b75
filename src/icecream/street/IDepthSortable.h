#pragma once

#include <cstdint>

namespace brenlow {

/// Something in the street's middle layer, stacked by how near it stands.
class IDepthSortable {
public:
    /// Depth units to a logical pixel of baseline; the lower digits are left for nudges.
    static constexpr std::int32_t kDepthPerPixel = 1000;

    virtual ~IDepthSortable() = default;

    /// A larger depth is drawn in front.
    virtual std::int32_t renderDepth() const = 0;
    virtual void setRenderDepth(std::int32_t depth) = 0;
};

} // namespace brenlow
