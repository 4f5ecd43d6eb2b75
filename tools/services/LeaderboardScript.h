#pragma once

#include "platform/core/Json.h"
#include "services/Leaderboard.h"

#include <mutex>

namespace brenlow {

/// The server's side of the leaderboard protocol; the game's is `ZqFBAbstract`. Any thread may ask.
class LeaderboardScript {
public:
    explicit LeaderboardScript(const std::filesystem::path& database) : _leaderboard(database) {}

    /// The reply to a call. Whatever is wrong with the call becomes the reply's `error`.
    std::string answer(const std::string& method, const std::string& args);
    static std::string refusal(const std::string& method, const std::string& reason);

private:
    Json perform(const std::string& method, const Json& args);
    Json checkIn(const Json& args);
    Json setScore(const Json& args);
    Json getScores(const Json& args);

    std::mutex _mutex;
    Leaderboard _leaderboard;
};

} // namespace brenlow
