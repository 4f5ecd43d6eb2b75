#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace brenlow {

/// Shows a texture, and is as large as it. With the null texture it shows nothing.
class Image : public DisplayObject {
public:
    explicit Image(Texture texture = {}) : _texture(std::move(texture)) {}

    const Texture& texture() const { return _texture; }
    void setTexture(const Texture& texture) { _texture = texture; }
    /// Off samples the nearest pixel.
    bool isSmoothed() const { return _isSmoothed; }
    void setSmoothing(bool smoothing) { _isSmoothed = smoothing; }
    /// Multiplies the picture's colours.
    void setTint(Color tint) { _tint = tint; }

protected:
    Rect boundsUnder(const Matrix& matrix) const override;
    void draw(DrawList& list, const RenderState& state) const override;

private:
    Texture _texture;
    Color _tint = 0xFFFFFF;
    bool _isSmoothed = true;
};

} // namespace brenlow
