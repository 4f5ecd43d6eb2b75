/*
 * Holds the one console, built on the first call.
 */
#include "platform/core/Log.h"

namespace brenlow {

Console& console() {
    static Console instance;
    return instance;
}

} // namespace brenlow
