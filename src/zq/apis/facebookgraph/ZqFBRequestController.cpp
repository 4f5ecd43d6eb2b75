/*
 * Holds calls back while one is in flight. The sender must call nextReq once for each call it was
 * given; with nothing waiting, that lets the next addRequest send at once.
 */
#include "zq/apis/facebookgraph/ZqFBRequestController.h"

#include <nlohmann/json.hpp>

namespace brenlow {

struct ZqFBRequestController::Call {
    std::string method;
    Json arguments;
};

ZqFBRequestController::ZqFBRequestController(Send send) : _send(std::move(send)) {}

ZqFBRequestController::~ZqFBRequestController() = default;

void ZqFBRequestController::addRequest(const std::string& method, const Json& arguments) {
    _waiting.push_back({method, arguments});
    if (!_isInFlight)
        nextReq();
}

void ZqFBRequestController::nextReq() {
    _isInFlight = !_waiting.empty();
    if (!_isInFlight)
        return;
    // Taken off the list before sending, so _send may itself add calls.
    const Call call = std::move(_waiting.front());
    _waiting.pop_front();
    _send(call.method, call.arguments);
}

} // namespace brenlow
