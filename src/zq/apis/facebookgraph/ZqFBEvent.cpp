/*
 * Writes an event as one line of text, its phase "atTarget" or "bubbling" depending on the current
 * target.
 */
#include "zq/apis/facebookgraph/ZqFBEvent.h"

#include "platform/core/Text.h"

namespace brenlow {

std::string ZqFBEvent::toString() const {
    return concat("[ZqFBEvent type=\"", type, "\" bubbles=", bubbles, " cancelable=", cancelable,
                  " eventPhase=", currentTarget == target ? "atTarget" : "bubbling", "]");
}

} // namespace brenlow
