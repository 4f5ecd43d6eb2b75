#pragma once

#include "platform/display/TextField.h"
#include "zq/display/screenmanager/ZqAbstractScreen.h"

namespace brenlow {

/// A plain panel that collects debug lines. The game keeps one in `G::debugScreen` and never shows it.
class DebugScreen : public ZqAbstractScreen {
public:
    DebugScreen();

    void log(std::string_view line);
    void clear() { txt->setText({}); }

    std::shared_ptr<TextField> txt;
};

} // namespace brenlow
