#pragma once

#include "zq/display/screenmanager/ZqAbstractScreen.h"

namespace brenlow {

class ReportsScreen : public ZqAbstractScreen {
public:
    Signal<> signalExit;
};

} // namespace brenlow
