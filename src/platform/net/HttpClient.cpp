/*
 * Runs web requests through one libcurl multi handle without holding up the frame. `get` and
 * `post` build a transfer and `start` puts it on the list; `serve` then moves all of them forward,
 * collects what libcurl has finished, and checks deadlines and owners. A transfer is over once it
 * has a result or its owner is gone, and whatever sets the result first decides it. Handlers are
 * called from `serve` alone, after the ended transfers have left the list.
 */
#include "platform/net/HttpClient.h"

#include "platform/core/Text.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>

namespace brenlow {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr long kMaxConnectionsPerHost = 6;

/// The user's own list, and this machine: a proxy could not reach the services that run here.
std::string hostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed)
        listed = std::getenv("NO_PROXY");
    // A star turns the proxy off for every host, but libcurl knows it only when it stands alone,
    // so nothing may be put before it.
    if (listed && listed == std::string_view("*"))
        return listed;
    return concat("localhost,127.0.0.1,::1,", listed ? listed : "");
}

/// "scheme://host:port" in lower case, with the scheme's own port when the address names none.
std::optional<std::string> originOf(const char* address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address, 0) != CURLUE_OK)
        return std::nullopt;
    std::string origin;
    for (const auto& [part, separator] :
         {std::pair{CURLUPART_SCHEME, "://"}, {CURLUPART_HOST, ":"}, {CURLUPART_PORT, ""}}) {
        char* text = nullptr;
        if (curl_url_get(url.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK)
            return std::nullopt;
        origin.append(text).append(separator);
        curl_free(text);
    }
    std::ranges::transform(origin, origin.begin(), [](unsigned char c) { return std::tolower(c); });
    return origin;
}

bool isRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

/// One request, and what has arrived of its answer.
class HttpClient::Transfer {
public:
    // A refused address leaves a result and no easy handle. Such a transfer is still put on the
    // list, so that its failure reaches the handler the same way as any other.
    Transfer(const Owner& owner, const std::string& address, Handler onDone, HttpLimits limits)
        : _lifetime(owner.lifetime()),
          _onDone(std::move(onDone)),
          _maxBytes(limits.bytes),
          _deadline(runtime().clock().now() + limits.milliseconds) {
        if (!isWebAddress(address)) {
            fail("Not a web address");
            return;
        }
        _easy = curl_easy_init();
        curl_easy_setopt(_easy, CURLOPT_URL, address.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        if (limits.redirects == HttpRedirects::sameOrigin) {
            // Followed here, so that nothing is sent before the next address has been looked at.
            _origin = originOf(address.c_str());
        } else {
            curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
            curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        }
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // libcurl copies its string options, so the temporary may end with this statement.
        curl_easy_setopt(_easy, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        // A status of 400 or more then arrives as an error code without its body; `end` still
        // names the status.
        curl_easy_setopt(_easy, CURLOPT_FAILONERROR, 1L);
        // Otherwise dropping a transfer waits for its name lookup.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
    }
    // libcurl holds the address of this object, so it can be neither copied nor moved.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle has to leave the multi handle before it is cleaned up.
        if (_multi)
            curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
    }

    static Transfer& of(CURL* easy) {
        void* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        return *static_cast<Transfer*>(transfer);
    }

    bool isSendable() const { return _easy != nullptr; }
    void setForm(const FormFields& form) {
        // Setting the fields also makes the request a POST. The copying option is needed because
        // the encoded form is a temporary.
        curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, encodeForm(form).c_str());
    }
    void join(CURLM* multi) {
        // `_multi` is set only after success, so that the destructor never removes a handle that
        // was not added.
        if (const CURLMcode code = curl_multi_add_handle(multi, _easy); code != CURLM_OK)
            fail(curl_multi_strerror(code));
        else
            _multi = multi;
    }

    /// False when the answer is a redirect that this transfer follows: then `follow` sends it on.
    bool end(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        // A 404 comes with its own error code, yet it passes on to the status checks, where 404 /
        // 100 = 4 makes it "HTTP status 404". Other codes, such as a lost connection, have no
        // useful status and are reported in libcurl's words.
        if (code != CURLE_OK && code != CURLE_HTTP_RETURNED_ERROR)
            fail(curl_easy_strerror(code));
        else if (_origin && isRedirect(status))
            return !redirect(status);
        else if (status / 100 != 2)
            fail(concat("HTTP status ", status));
        else
            _result = {.body = std::move(_received)};
        return true;
    }
    void follow() {
        // A finished handle starts again only after being removed and added anew. `_multi` is
        // emptied first, so it stays empty if joining fails.
        CURLM* multi = std::exchange(_multi, nullptr);
        curl_multi_remove_handle(multi, _easy);
        join(multi);
    }
    // `serve` calls this after `end`, so an answer collected in the same pass wins over the
    // deadline.
    void checkDeadline(double now) {
        if (now >= _deadline)
            fail("No answer in time");
    }

    bool isOver() const { return _result || !_lifetime.isAlive(); }
    void report() const {
        // An earlier handler of the same pass may have ended this owner, so the call goes through
        // the lifetime.
        _lifetime.run([this] { _onDone(*_result); });
    }

private:
    // The unnamed parameter is the size of one item, which libcurl fixes at 1; `count` is
    // therefore in bytes.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* context) {
        auto& transfer = *static_cast<Transfer*>(context);
        // An answer of exactly the limit is accepted. Returning 0 for a larger one makes libcurl
        // stop with a write error, but the reason given here was first and stays.
        if (transfer._received.size() + count > transfer._maxBytes) {
            transfer.fail("The answer is too large");
            return 0;
        }
        transfer._received.append(bytes, count);
        return count;
    }

    /// Takes the next address when it stays with the origin, as a browser would: 307 and 308 repeat the
    /// request, the others fetch the new address.
    bool redirect(long status) {
        const char* given = nullptr;
        curl_easy_getinfo(_easy, CURLINFO_REDIRECT_URL, &given);
        // The string belongs to the easy handle, so it is copied before the handle is changed.
        const std::string next = given ? given : "";
        // The count goes up before it is compared, so five redirects are followed and the sixth
        // fails. An address without a readable origin differs from `_origin` and fails too.
        if (next.empty())
            fail(concat("HTTP status ", status, " without a new address"));
        else if (++_redirects > kMaxRedirects)
            fail("Too many redirects");
        else if (originOf(next.c_str()) != _origin)
            fail("A redirect to another scheme, host or port is not followed");
        if (_result)
            return false;
        curl_easy_setopt(_easy, CURLOPT_URL, next.c_str());
        // A POST answered with 303 goes on as a GET without its form; after 307 the form is sent
        // again.
        if (status != 307 && status != 308)
            curl_easy_setopt(_easy, CURLOPT_HTTPGET, 1L);
        // The redirect's own page must not stand before the real answer, nor count towards its
        // size.
        _received.clear();
        return true;
    }

    /// The first outcome stands.
    void fail(std::string reason) {
        if (!_result)
            _result = {.error = std::move(reason)};
    }

    Lifetime _lifetime;
    Handler _onDone;
    std::size_t _maxBytes;
    // A moment on the runtime's clock, not a duration. Redirects do not extend it.
    double _deadline;
    CURL* _easy = nullptr;
    // Set only while the easy handle is joined to it.
    CURLM* _multi = nullptr;
    /// Where a transfer kept to its origin must stay; none for one that libcurl may redirect anywhere.
    std::optional<std::string> _origin;
    long _redirects = 0;
    std::string _received;
    // Empty while the transfer runs.
    std::optional<HttpResult> _result;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    // Each transfer removes itself from the multi handle as it ends, so all must go while that
    // handle exists.
    _transfers.clear();
    if (_multi)
        curl_multi_cleanup(_multi);
}

void HttpClient::get(const Owner& owner, const std::string& address, Handler onDone, HttpLimits limits) {
    start(std::make_unique<Transfer>(owner, address, std::move(onDone), limits));
}

void HttpClient::post(const Owner& owner, const std::string& address, const FormFields& form, Handler onDone,
                      HttpLimits limits) {
    auto transfer = std::make_unique<Transfer>(owner, address, std::move(onDone), limits);
    if (transfer->isSendable())
        transfer->setForm(form);
    start(std::move(transfer));
}

// Time is measured on a steady clock, since the runtime's may stand still. Serving comes before
// the first check, so transfers that can end at once do so even with a limit of 0.
bool HttpClient::finishTransfers(int realMilliseconds) {
    using RealClock = std::chrono::steady_clock;
    constexpr int kLongestWait = 5;
    const auto limit = RealClock::now() + std::chrono::milliseconds(realMilliseconds);
    for (serve(); hasPendingTransfers(); serve()) {
        if (RealClock::now() >= limit)
            return false;
        // Returns early on network activity. The short wait otherwise keeps deadlines and owners
        // checked.
        curl_multi_poll(_multi, nullptr, 0, kLongestWait, nullptr);
    }
    return true;
}

void HttpClient::start(std::unique_ptr<Transfer> transfer) {
    if (!_multi) {
        _multi = curl_multi_init();
        curl_multi_setopt(_multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
        runtime().signalServe.add(*this, [this] { serve(); });
    }
    if (transfer->isSendable())
        transfer->join(_multi);
    // Also listed when it could not be sent or joined: the next `serve` reports it, so no handler
    // runs inside `get` or `post`.
    _transfers.push_back(std::move(transfer));
}

void HttpClient::serve() {
    if (_transfers.empty())
        return;

    int count = 0;
    curl_multi_perform(_multi, &count);
    // Following a redirect removes its handle, which may invalidate libcurl's messages. All of
    // them are read before any transfer is sent on.
    std::vector<Transfer*> redirected;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        Transfer& transfer = Transfer::of(message->easy_handle);
        if (!transfer.end(message->data.result))
            redirected.push_back(&transfer);
    }
    for (Transfer* transfer : redirected)
        transfer->follow();

    // Taken off the list first, because a handler may start further transfers.
    std::vector<std::unique_ptr<Transfer>> ended;
    for (auto& transfer : _transfers) {
        transfer->checkDeadline(runtime().clock().now());
        if (transfer->isOver())
            ended.push_back(std::move(transfer));
    }
    // Moving a transfer to `ended` left a null in its place.
    std::erase(_transfers, nullptr);
    for (const auto& transfer : ended)
        transfer->report();
}

} // namespace brenlow
