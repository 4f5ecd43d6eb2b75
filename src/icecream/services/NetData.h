#pragma once

#include "platform/core/Singleton.h"
#include "zq/apis/facebookgraph/ZqFBEvent.h"

namespace brenlow {

class IZqFBGraph;

/// The game's one way to the leaderboard: it turns the social API's events into signals for the scores panel.
/// It holds no scores, retries nothing, and does not match replies to requests.
class NetData : public Singleton<NetData>, public Owner {
public:
    NetData() : Singleton("Error: Use NetData.inst instead of the new keyword.") {}

    /// Makes the back-end, once. Nobody is logged in yet.
    void init();
    /// Starts a new login, which ends in the check-in or in `signalCheckedInError`.
    void connect();
    /// From the first check-in to the end of the run.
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
    /// Either table, in the server's order.
    Signal<const ZqFBUsers&> signalScoresRecieved;

private:
    void onProgress(ZqFBEvent& event);
    void onLoginComplete(ZqFBEvent& event);
    void onCheckedIn(ZqFBEvent& event);
    void onFailure(ZqFBEvent& event);
    // These two hear one event for each request.
    void onScoreSet(ZqFBEvent& event);
    void onScores(ZqFBEvent& event);

    std::shared_ptr<IZqFBGraph> _backEnd;
    bool _isCheckedIn = false;
};

} // namespace brenlow
