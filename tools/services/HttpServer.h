#pragma once

#include <httplib.h>

#include <atomic>
#include <thread>

namespace brenlow {

/// A cpp-httplib server that listens in the background, from `start` until it is destroyed.
class HttpServer : public httplib::Server {
public:
    ~HttpServer() override;

    /// Port 0 takes any free one. Throws a `std::runtime_error` when the address cannot be had.
    void start(const std::string& host, int port);

    int port() const { return _port; }
    /// "http://host:port", by which others reach this server.
    const std::string& address() const { return _address; }

private:
    int _port = 0;
    std::string _address;
    std::atomic<bool> _hasEnded = false;
    std::thread _listener;
};

} // namespace brenlow
