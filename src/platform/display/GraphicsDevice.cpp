/*
 * Looks the device up in the runtime on every call and treats its absence as a logic error.
 */
#include "platform/display/GraphicsDevice.h"

#include "platform/core/Runtime.h"

#include <stdexcept>

namespace brenlow {

GraphicsDevice& graphicsDevice() {
    if (auto* device = runtime().find<GraphicsDevice>())
        return *device;
    throw std::logic_error("The display must be ready before textures can be loaded.");
}

} // namespace brenlow
