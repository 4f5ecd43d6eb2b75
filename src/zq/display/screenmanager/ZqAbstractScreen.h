#pragma once

#include "zq/display/screenmanager/ZqIScreen.h"

namespace brenlow {

/// A screen that enters and leaves at once. One with animations overrides the transitions and reports their
/// ends itself.
class ZqAbstractScreen : public ZqIScreen {
public:
    void init() override { _isReady = true; }
    void start() override { _isReady = true; }
    void transitionIn() override { transitionInComplete(); }
    void transitionOut() override { transitionOutComplete(); }
    void update(double /*passedTime*/) override {}
    bool isReady() const override { return _isReady && !isDisposed(); }

protected:
    void transitionInComplete() {
        dispatchEvent(ZqScreenEvent(ZqScreenEvent::TRANSITION_IN_COMPLETE, *this));
    }
    void transitionOutComplete() {
        dispatchEvent(ZqScreenEvent(ZqScreenEvent::TRANSITION_OUT_COMPLETE, *this));
    }

private:
    bool _isReady = false;
};

} // namespace brenlow
