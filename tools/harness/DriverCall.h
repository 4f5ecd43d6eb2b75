#pragma once

// The GL driver never frees what it allocates as it loads and first draws, which is no leak of ours. Hold a
// `DriverCall` across each call that may reach it.

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace brenlow {

#ifdef __SANITIZE_ADDRESS__
using DriverCall = __lsan::ScopedDisabler;
#else
struct DriverCall {};
#endif

} // namespace brenlow
