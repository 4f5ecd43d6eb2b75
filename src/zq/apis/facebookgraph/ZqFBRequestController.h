#pragma once

#include "zq/apis/facebookgraph/ZqFBJSON.h"

#include <functional>
#include <list>

namespace brenlow {

/// Sends calls one at a time, in the order in which they were added.
class ZqFBRequestController {
public:
    using Send = std::function<void(const std::string& method, const Json& arguments)>;

    explicit ZqFBRequestController(Send send);
    ~ZqFBRequestController();

    void addRequest(const std::string& method, const Json& arguments = ZqFBJSON::none());
    /// The call in flight has been answered or has failed.
    void nextReq();

private:
    struct Call;

    Send _send;
    std::list<Call> _waiting;
    bool _isInFlight = false;
};

} // namespace brenlow
