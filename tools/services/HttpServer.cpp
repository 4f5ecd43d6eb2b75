#include "services/HttpServer.h"

#include "platform/core/Text.h"

namespace brenlow {

namespace {

std::string nameForOthers(const std::string& host) {
    std::array<char, 256> machine{};
    if ((host == "0.0.0.0" || host == "::") && gethostname(machine.data(), machine.size() - 1) == 0)
        return machine.data();
    return host.find(':') == std::string::npos ? host : concat("[", host, "]");
}

} // namespace

HttpServer::~HttpServer() {
    if (!_listener.joinable())
        return;
    // A `stop` that comes before the listener has begun is lost.
    while (!is_running() && !_hasEnded)
        std::this_thread::yield();
    stop();
    _listener.join();
}

void HttpServer::start(const std::string& host, int port) {
    // An idle connection would hold one of the few threads.
    set_keep_alive_max_count(1);
    set_keep_alive_timeout(1);
    set_tcp_nodelay(true);
    // The library's own options would let a second server share the port without a word.
    set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    _port = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
    if (_port < 0)
        throw std::runtime_error(concat("Cannot listen on ", host, " port ", port));
    // Its backlog of five is less than one score table's pictures.
    ::listen(svr_sock_, SOMAXCONN);

    _address = concat("http://", nameForOthers(host), ":", _port);
    _listener = std::thread([this] {
        listen_after_bind();
        _hasEnded = true;
    });
}

} // namespace brenlow
