#include "platform/extensions/Analytics.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

namespace brenlow {

namespace {

void append(Json notice) {
    notice["time"] = runtime().clock().epochMilliseconds();
    if (const auto error = appendToPrivateFile(Analytics::file(), writeJson(notice) + "\n"))
        trace("Cannot write ", Analytics::file().string(), ": ", error.message());
}

} // namespace

std::filesystem::path Analytics::file() {
    return runtime().dataFolder() / "analytics.log";
}

// The key names the deployment to a remote service. Nothing here leaves the machine, so it is not written:
// a log is no place for a secret.
void Analytics::startSession(const std::string& /*applicationKey*/) {
    _isInSession = true;
    append({{"session", "start"}});
}

void Analytics::endSession() {
    if (std::exchange(_isInSession, false))
        append({{"session", "end"}});
}

void Analytics::logEvent(const std::string& name) {
    append({{"event", name}});
}

} // namespace brenlow
