#pragma once

#include "platform/core/Signal.h"
#include "platform/core/Text.h"

namespace brenlow {

/// Where lines of text go. The host decides: the terminal in the game, a list in a test.
struct Console {
    /// The debug console, shown with --verbose.
    Signal<const std::string&> signalTrace;
    /// Failures that somebody should hear of, always shown on stderr.
    Signal<const std::string&> signalError;
};

Console& console();

template <class... Pieces>
void trace(const Pieces&... pieces) {
    if (console().signalTrace.numListeners() > 0)
        console().signalTrace.dispatch(concat(pieces...));
}

template <class... Pieces>
void reportError(const Pieces&... pieces) {
    console().signalError.dispatch(concat(pieces...));
}

} // namespace brenlow
