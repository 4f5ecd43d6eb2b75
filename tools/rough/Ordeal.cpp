/*
 * Turns a failed check into an exception, which ends the round; of several reported errors only
 * the first is named.
 */
#include "rough/Ordeal.h"

#include "harness/TestRuntime.h"

#include <stdexcept>

namespace brenlow {

void require(bool condition, std::string_view complaint) {
    if (!condition)
        throw std::runtime_error(std::string(complaint));
}

void requireNoErrors(const TestRuntime& run) {
    if (!run.errors.empty())
        throw std::runtime_error("The game reported: " + run.errors.front());
}

} // namespace brenlow
