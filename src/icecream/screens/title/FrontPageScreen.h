#pragma once

#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "zq/display/screenmanager/ZqAbstractScreen.h"

namespace brenlow {

class FrontPageScreen : public ZqAbstractScreen {
public:
    FrontPageScreen() {
        const auto play = add<Quad>(100, 100, 0x3FA877);
        play->setName("PLAY");
        play->addEventListener(TouchEvent::TOUCH, *this, [this] { signalExit.dispatch(); });
    }
    Signal<> signalExit;
};

} // namespace brenlow
