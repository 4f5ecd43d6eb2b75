#pragma once

#include "platform/core/Json.h"
#include "platform/core/Owner.h"

#include <functional>

namespace brenlow {

/// The way to the script of a web page that hosts the app. Such a host installs one in the runtime; the
/// desktop has none.
class PageBridge {
public:
    virtual ~PageBridge() = default;

    /// Calls one of the page's functions, such as "FB.ui", with a list of arguments and returns its result.
    virtual Json call(const std::string& function, const Json& arguments) = 0;
    /// Lets the page call `handler` by that name, between frames.
    virtual void addCallback(const std::string& name, const Owner& owner,
                             std::function<void(const std::string&)> handler) = 0;
};

} // namespace brenlow
