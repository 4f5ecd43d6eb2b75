#include "platform/extensions/Analytics.h"

#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace brenlow {

namespace {

void append(Json notice) {
    notice["time"] = runtime().clock().epochMilliseconds();
    std::error_code ignored;
    std::filesystem::create_directories(runtime().dataFolder(), ignored);
    std::ofstream out(Analytics::file(), std::ios::app);
    if (!(out << writeJson(notice) << std::endl))
        trace("Cannot write ", Analytics::file().string());
}

} // namespace

std::filesystem::path Analytics::file() {
    return runtime().dataFolder() / "analytics.log";
}

void Analytics::startSession(const std::string& applicationKey) {
    _isInSession = true;
    append({{"session", "start"}, {"key", applicationKey}});
}

void Analytics::endSession() {
    if (std::exchange(_isInSession, false))
        append({{"session", "end"}});
}

void Analytics::logEvent(const std::string& name) {
    append({{"event", name}});
}

} // namespace brenlow
