#include "platform/extensions/Analytics.h"

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace brenlow {

namespace {

void append(Json notice) {
    notice["time"] = runtime().clock().epochMilliseconds();
    if (const auto error = appendToPrivateFile(Analytics::file(), writeJson(notice) + "\n"))
        trace("Cannot write ", Analytics::file().string(), ": ", error.message());
}

/// Earlier versions wrote the deployment's key into every line. Those lines lose it; the rest stay as
/// written.
void forgetKeysWrittenBefore() {
    const auto log = readFile(Analytics::file());
    if (!log || log->find("\"key\"") == std::string::npos)
        return;
    std::string kept;
    std::string_view rest = *log;
    while (!rest.empty()) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        Json notice = parseJson(line);
        if (notice.is_object() && notice.erase("key") > 0)
            kept += writeJson(notice);
        else
            kept += line;
        kept += '\n';
    }
    if (const auto error = replaceFile(Analytics::file(), kept, nullptr))
        trace("Cannot write ", Analytics::file().string(), ": ", error.message());
}

} // namespace

std::filesystem::path Analytics::file() {
    return runtime().dataFolder() / "analytics.log";
}

// The key names the deployment to a remote service. Nothing here leaves the machine, so it is not written:
// a log is no place for a secret.
void Analytics::startSession(const std::string& /*applicationKey*/) {
    forgetKeysWrittenBefore();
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
