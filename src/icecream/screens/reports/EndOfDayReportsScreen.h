#pragma once

#include "zq/display/screenmanager/ZqAbstractScreen.h"

namespace brenlow {

class EndOfDayReportsScreen : public ZqAbstractScreen {
public:
    Signal<> signal_Exit;
};

} // namespace brenlow
