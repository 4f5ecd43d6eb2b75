#pragma once

#include "icecream/street/IDepthSortable.h"
#include "platform/display/Image.h"

namespace brenlow {

/// A prop among the walkers. Its y is its bottom edge, the line on which it stands, and gives its depth.
class BackgroundObject final : public Image, public IDepthSortable {
public:
    explicit BackgroundObject(const Texture& texture);

    void setY(double y) override;

    std::int32_t renderDepth() const override { return _renderDepth + _depthOffset; }
    void setRenderDepth(std::int32_t depth) override { _renderDepth = depth + _depthOffset; }
    /// Brings the prop forward: by that many depth units at once, and by that many pixels as well from the
    /// next time that its y is set.
    void setDepthOffset(std::int32_t offset) { _depthOffset = offset; }

private:
    std::int32_t _renderDepth = 0;
    std::int32_t _depthOffset = 0;
};

} // namespace brenlow
