#pragma once

#include "platform/core/Runtime.h"

#include <stdexcept>

namespace brenlow {

/// Base of a class with one instance per run, built on first use and owned by the runtime.
template <class T>
class Singleton {
public:
    static T& inst() {
        if (T* existing = runtime().find<T>())
            return *existing;
        _isExpected = true;
        return runtime().install(std::make_shared<T>());
    }

protected:
    /// Throws `misuse` unless `inst()` is the one constructing.
    explicit Singleton(const char* misuse = "There is only one instance; it is reached through inst().") {
        if (!std::exchange(_isExpected, false))
            throw std::logic_error(misuse);
    }

private:
    static inline bool _isExpected = false;
};

} // namespace brenlow
