#pragma once

#include "app/Main.h"

namespace brenlow {

/// The app. Adding it to the stage starts it.
class BrenlowApp : public Sprite {
public:
    BrenlowApp() { add<Main>(); }
};

} // namespace brenlow
