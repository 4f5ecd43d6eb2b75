#pragma once

#include "platform/core/Singleton.h"
#include "zq/apis/facebookgraph/IZqFBGraph.h"

namespace brenlow {

/// The face of the social API. It passes every operation to one back-end and raises that back-end's events
/// from itself, so that listeners need not know which is in use. Before `init`, operations throw.
class ZqFacebookGraph : public Singleton<ZqFacebookGraph>, public EventDispatcher {
public:
    ZqFacebookGraph() : Singleton("Error: Use ZqFacebookGraph.inst instead of the new keyword.") {}

    /// Starts the back-end, each time anew; given none, a new web-page back-end.
    void init(std::shared_ptr<IZqFBGraph> backEnd = nullptr);

    void checkin() { backEnd().checkin(); }
    void login(const std::vector<std::string>& permissions) { backEnd().login(permissions); }
    void logout() { backEnd().logout(); }
    void getUserDetails() { backEnd().getUserDetails(); }
    void getFriends(bool withDetails) { backEnd().getFriends(withDetails); }
    void getScores(const ZqFBScoreQuery& query = {}) { backEnd().getScores(query); }
    void getFriendsScores(const ZqFBScoreQuery& query = {}) { backEnd().getFriendsScores(query); }
    void setScore(double score, const std::string& order = kZqFBHighestFirst) {
        backEnd().setScore(score, order);
    }
    void showFeedDialog(const ZqFBDialogOptions& options = {}) { backEnd().showFeedDialog(options); }
    void showRequestsDialog(const ZqFBDialogOptions& options) { backEnd().showRequestsDialog(options); }
    void inviteFriends(const ZqFBDialogOptions& options) { backEnd().inviteFriends(options); }
    void setAchivement(int achievement) { backEnd().setAchivement(achievement); }
    void call(const std::string& method, const Json& arguments = ZqFBJSON::none()) {
        backEnd().call(method, arguments);
    }

    static ZqFBUserList& userList() { return inst().backEnd().userList(); }
    bool isLoggedIn() const { return _backEnd && _backEnd->isLoggedIn(); }

private:
    IZqFBGraph& backEnd() const;
    void forward(ZqFBEvent& event);

    std::shared_ptr<IZqFBGraph> _backEnd;
};

} // namespace brenlow
