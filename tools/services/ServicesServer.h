#pragma once

#include "platform/core/Deployment.h"

#include <memory>

namespace brenlow {

struct ServicesOptions {
    std::string host = "127.0.0.1";
    /// 0 takes any free one.
    int port = 0;
    std::filesystem::path database;
    /// Holds assets/.
    std::filesystem::path applicationFolder;
};

/// Serves the leaderboard, the profile pictures and the sponsor's site on threads of its own, from
/// construction to destruction. Throws a `std::runtime_error` when it cannot.
class ServicesServer {
public:
    explicit ServicesServer(const ServicesOptions& options);
    ~ServicesServer();

    int port() const;
    /// The settings that point a game at this server.
    Deployment deployment() const;

private:
    class Running;

    std::unique_ptr<Running> _running;
};

} // namespace brenlow
