/*
 * Hands the session's start and end and each named event straight to the analytics extension.
 */
#include "icecream/services/Tracking.h"

#include "platform/extensions/Analytics.h"

namespace brenlow {

void Tracking::start() {
    Analytics::inst().startSession(ID);
}

void Tracking::end() {
    Analytics::inst().endSession();
}

void Tracking::track(const std::string& name) {
    Analytics::inst().logEvent(name);
}

} // namespace brenlow
