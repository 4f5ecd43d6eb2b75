/*
 * Sends requests to the social graph and turns the events that come back into signals. `init`
 * makes the back-end that `connect` hands over, so it has to run first. The login's listeners are
 * added in `connect`, while a score request adds its own and drops it when the answer arrives. The
 * only state kept besides the back-end is whether the player is checked in.
 */
#include "icecream/services/NetData.h"

#include "icecream/model/Model.h"
#include "platform/core/Log.h"
#include "zq/apis/facebookgraph/ZqFBMobile.h"
#include "zq/apis/facebookgraph/ZqFacebookGraph.h"

namespace brenlow {

namespace {

ZqFacebookGraph& graph() {
    return ZqFacebookGraph::inst();
}

} // namespace

void NetData::init() {
    // A repeated call keeps the back-end that is already there.
    if (_backEnd)
        return;
    const Deployment& deployment = runtime().deployment();
    _backEnd = std::make_shared<ZqFBMobile>(ZqFBMobileSettings{
        .applicationId = deployment.text("social_app_id", "brenlow-ice-cream"),
        .scriptAddress = deployment.text("leaderboard_url"),
        .readPermissions = "read_friendlists, email",
        .writePermissions = "",
    });
}

void NetData::connect() {
    // Listening comes first, because a login can fail before `init` returns.
    graph().addEventListener(ZqFBEvent::LOGGING_IN, this, &NetData::onProgress);
    graph().addEventListener(ZqFBEvent::LOGIN_COMPLETE, this, &NetData::onLoginComplete);
    // A cancelled login is reported just like a failed one.
    graph().addEventListener(ZqFBEvent::LOGIN_FAILED, this, &NetData::onFailure);
    graph().addEventListener(ZqFBEvent::LOGIN_CANCELLED, this, &NetData::onFailure);
    graph().addEventListener(ZqFBEvent::CHECKING_IN, this, &NetData::onProgress);
    graph().addEventListener(ZqFBEvent::CHECKED_IN, this, &NetData::onCheckedIn);
    graph().addEventListener(ZqFBEvent::ERROR, this, &NetData::onError);
    graph().init(_backEnd);
    trace("[NETDATA] connect.");
}

void NetData::setScore(double score) {
    graph().addEventListener(ZqFBEvent::SET_SCORE_COMPLETE, this, &NetData::onScoreSet);
    graph().setScore(score);
}

// Shares `onScores` with the friends' table; the event's type tells the two apart.
void NetData::getGlobalScores() {
    graph().addEventListener(ZqFBEvent::GOT_GLOBAL_SCORES, this, &NetData::onScores);
    graph().getScores();
}

void NetData::getFriendScores() {
    graph().addEventListener(ZqFBEvent::GOT_FRIENDS_SCORES, this, &NetData::onScores);
    graph().getFriendsScores();
}

void NetData::inviteFriends() {
    // The texts are read at each call, so they follow the copy in use at that moment.
    const Copy& copy = Model::inst().xmlCopy();
    graph().inviteFriends(
        {{"title", copy.text("FACEBOOK.TITLE")}, {"message", copy.text("FACEBOOK.MESSAGE")}});
}

void NetData::onProgress(ZqFBEvent& event) {
    trace("[NETDATA] ", event.type);
}

// A login is not yet a check-in, so `_isCheckedIn` stays as it was.
void NetData::onLoginComplete(ZqFBEvent& event) {
    onProgress(event);
    signalLogginInRecieved.dispatch();
}

void NetData::onCheckedIn(ZqFBEvent& event) {
    onProgress(event);
    // Set before the signal, so that a listener that asks `isCheckedIn` gets true.
    _isCheckedIn = true;
    signalCheckedInRecieved.dispatch();
}

void NetData::onFailure(ZqFBEvent& event) {
    onProgress(event);
    signalCheckedInError.dispatch();
}

void NetData::onError(ZqFBEvent& event) {
    // Only an `ERROR` event clears the flag; a failed or cancelled login goes straight to
    // `onFailure` and leaves it alone.
    _isCheckedIn = false;
    onFailure(event);
}

void NetData::onScoreSet(ZqFBEvent& event) {
    onProgress(event);
    // Removed before the signal, because a listener may send the next score at once, and its new
    // registration must survive.
    graph().removeEventListener(event.type, *this);
    signalScoreSet.dispatch();
}

void NetData::onScores(ZqFBEvent& event) {
    onProgress(event);
    // Only the type that was answered is dropped, so a pending request for the other table still
    // gets its answer.
    graph().removeEventListener(event.type, *this);
    const bool isGlobal = event.type == ZqFBEvent::GOT_GLOBAL_SCORES;
    signalScoresRecieved.dispatch(isGlobal ? ScoreTable::Global : ScoreTable::Friends,
                                  event.dataAs<ZqFBUsers>());
}

} // namespace brenlow
