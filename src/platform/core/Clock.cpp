/*
 * Measures running time on the steady clock, as fractional milliseconds since construction, and
 * takes the date from the system clock, which can be set back and so does not suit durations.
 */
#include "platform/core/Clock.h"

#include <chrono>

namespace brenlow {

namespace {

double steadyMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

SystemClock::SystemClock() : _start(steadyMilliseconds()) {}

double SystemClock::now() const {
    return steadyMilliseconds() - _start;
}

std::int64_t SystemClock::epochMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace brenlow
