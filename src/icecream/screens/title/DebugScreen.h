#pragma once

#include "zq/display/screenmanager/ZqAbstractScreen.h"

namespace brenlow {

class DebugScreen : public ZqAbstractScreen {
public:
};

} // namespace brenlow
