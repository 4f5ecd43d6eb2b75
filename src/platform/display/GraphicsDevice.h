#pragma once

#include "platform/display/Bitmap.h"

namespace brenlow {

/// A bitmap in the GPU's memory.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;
};

/// What the display list needs of the machine. The host installs one in the runtime.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// Null when the bytes are no picture, with the decoder's reason in `failure` when it is given. Callers
    /// use `decodeImage`, which checks the size first.
    virtual std::shared_ptr<const Bitmap> decode(std::string_view bytes, std::string* failure = nullptr) = 0;
    virtual std::unique_ptr<DeviceTexture> upload(const Bitmap& bitmap) = 0;
};

/// Throws when the host has installed none.
GraphicsDevice& graphicsDevice();

} // namespace brenlow
