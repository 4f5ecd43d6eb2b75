#pragma once

#include "zq/debug/kit/Kit.h"

namespace brenlow {

/// The kit's scroll pane with its scroll bars within reach.
class ZqDebugScrollPane : public kit::ScrollPane {
public:
    explicit ZqDebugScrollPane(double x = 0, double y = 0) { setPosition(x, y); }

    kit::ScrollBar& vScrollbar() const { return *_vScrollbar; }
    kit::ScrollBar& hScrollbar() const { return *_hScrollbar; }
};

} // namespace brenlow
