#pragma once

#include "platform/core/Singleton.h"
#include "platform/net/Encoding.h"

#include <functional>
#include <memory>
#include <vector>

namespace brenlow {

/// How a transfer ended: with a body, or with the reason why there is none.
struct HttpResult {
    std::string body;
    std::string error;

    bool isOk() const { return error.empty(); }
};

/// Where a transfer may be redirected to.
enum class HttpRedirects {
    /// Any http or https address.
    anywhere,
    /// Only the scheme, host and port of the address asked. A request that carries the player's secrets is
    /// sent nowhere else: a redirect away from them ends it as a failure.
    sameOrigin,
};

struct HttpLimits {
    /// For the whole transfer, redirects included, on the runtime's clock.
    double milliseconds = 15'000;
    std::size_t bytes = 4 << 20;
    HttpRedirects redirects = HttpRedirects::anywhere;
};

/// Transfers over http and https, served between frames. Each ends in exactly one call of its handler, never
/// from inside `get` or `post`, unless its owner has gone: then it is dropped.
class HttpClient : public Singleton<HttpClient>, private Owner {
public:
    using Handler = std::function<void(const HttpResult&)>;

    HttpClient();
    ~HttpClient() override;

    void get(const Owner& owner, const std::string& address, Handler onDone, HttpLimits limits = {});
    void post(const Owner& owner, const std::string& address, const FormFields& form, Handler onDone,
              HttpLimits limits = {});

    bool hasPendingTransfers() const { return !_transfers.empty(); }
    /// Blocks until every transfer has ended, also those that the handlers start; false if that takes more
    /// than `realMilliseconds`. For hosts on a manual clock, whose time would otherwise outrun the network.
    bool finishTransfers(int realMilliseconds = 10'000);

private:
    class Transfer;

    void start(std::unique_ptr<Transfer> transfer);
    void serve();

    /// libcurl's multi handle, made for the first transfer.
    void* _multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

} // namespace brenlow
