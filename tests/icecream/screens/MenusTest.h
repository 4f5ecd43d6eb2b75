#pragma once

#include "harness/GameDriver.h"
#include "icecream/screens/controls/Labels.h"
#include "icecream/screens/controls/NumericStepper.h"
#include "platform/core/Text.h"

#include <gmock/gmock.h>

namespace brenlow {

/// A new game's first morning, with the news panel up.
class MenusTest : public testing::Test, public GameDriver {
protected:
    explicit MenusTest(bool inItalian = false) : GameDriver({.inItalian = inItalian}) { reachMenus(); }
};

} // namespace brenlow
