#pragma once

#include "platform/core/Singleton.h"

namespace brenlow {

/// The analytics extension of the desktop. Nothing leaves the machine: each notice becomes one line of JSON
/// in a file beside the saved game, which only the player can read. A failure to write reaches only the
/// debug console.
class Analytics : public Singleton<Analytics> {
public:
    static std::filesystem::path file();

    /// The key is not written down.
    void startSession(const std::string& applicationKey);
    /// Does nothing when no session is open.
    void endSession();
    /// Works outside a session too.
    void logEvent(const std::string& name);

private:
    bool _isInSession = false;
};

} // namespace brenlow
