#pragma once

#include "zq/display/screenmanager/ZqAbstractScreen.h"

namespace brenlow {

/// The congratulations after the last day. Making it ends the game and saves it as complete.
class CompleteScreen : public ZqAbstractScreen {
public:
    CompleteScreen();

    /// CLOSE was pressed.
    Signal<> signalExit;
};

} // namespace brenlow
