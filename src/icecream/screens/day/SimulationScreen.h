#pragma once

#include "zq/display/screenmanager/ZqAbstractScreen.h"

namespace brenlow {

class SimulationScreen : public ZqAbstractScreen {
public:
    Signal<> signalReady;
    Signal<> signal_onExit;
};

} // namespace brenlow
