#pragma once

#include <string>

namespace brenlow {

/// The game's usage events. Nobody waits for them, and a failure goes unseen.
class Tracking {
public:
    /// The key of an installation whose deployment has no `analytics_key`.
    static constexpr const char* DEFAULT_ID = "BRENLOWICECREAMLOCAL";
    /// The analytics application key. The start-up stores it here before `start`.
    static inline std::string ID;

    static void start();
    static void end();
    static void track(const std::string& name);
};

} // namespace brenlow
