#pragma once

#include "platform/core/Singleton.h"
#include "zq/apis/facebookgraph/ZqFBEvent.h"

namespace brenlow {

class IZqFBGraph;

/// The two score tables.
enum class ScoreTable { Global, Friends };

/// The game's one way to the leaderboard: it turns the social API's events into signals for the scores panel.
/// It holds no scores and retries nothing.
class NetData : public Singleton<NetData>, public Owner {
public:
    NetData() : Singleton("Error: Use NetData.inst instead of the new keyword.") {}

    /// Makes the back-end, once. Nobody is logged in yet.
    void init();
    /// Starts a new login, which ends in the check-in or in `signalCheckedInError`.
    void connect();
    /// From a check-in to the next failed request, after which nobody can tell whether the server still
    /// knows the token.
    bool isCheckedIn() const { return _isCheckedIn; }

    void setScore(double score);
    void getGlobalScores();
    void getFriendScores();
    void inviteFriends();

    Signal<> signalLogginInRecieved;
    Signal<> signalCheckedInRecieved;
    /// A failed or cancelled login, or any failed request.
    Signal<> signalCheckedInError;
    Signal<> signalScoreSet;
    /// Either table, named, in the server's order.
    Signal<ScoreTable, const ZqFBUsers&> signalScoresRecieved;

private:
    void onProgress(ZqFBEvent& event);
    void onLoginComplete(ZqFBEvent& event);
    void onCheckedIn(ZqFBEvent& event);
    void onFailure(ZqFBEvent& event);
    void onError(ZqFBEvent& event);
    // These two hear one event for each request.
    void onScoreSet(ZqFBEvent& event);
    void onScores(ZqFBEvent& event);

    std::shared_ptr<IZqFBGraph> _backEnd;
    bool _isCheckedIn = false;
};

} // namespace brenlow
