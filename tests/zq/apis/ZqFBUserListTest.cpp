/*
 * Feeds JSON records to a user and to a list of users, and compares what they print or list
 * afterwards. A record adds to what earlier ones left, so each check depends on the calls before
 * it. The list hands back null for a record it refuses, which is how the tests tell a merge from a
 * refusal.
 */
#include "zq/apis/facebookgraph/ZqFBUserList.h"
#include "harness/TestRuntime.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace brenlow {
namespace {

using namespace testing;

TEST(ZqFBUser, TakesOnlyTrueValuesOfAUsableType) {
    const TestRuntime run;
    // One user takes all five in turn. The number 0 counts as no value and leaves the score at
    // 1.5, while the text "0" replaces it. An empty list as id does count, and empties the UID.
    const std::pair<const char*, const char*> steps[] = {
        {R"({"id": 42, "first_name": "Ann", "last_name": "Lee", "score": 1.5, "rank": "3", "installed": 1})",
         "{UID:42, NAME:Ann Lee, SCORE:1.5, RANK:3, INSTALLED:true}"},
        {R"({"id": "u", "uid": "u", "name": "Annie", "score": 0, "rank": null, "installed": false})",
         "{UID:u, NAME:Annie, SCORE:1.5, RANK:3, INSTALLED:true}"},
        // Two ids: the record is refused whole.
        {R"({"id": 1, "uid": "u", "name": "Bo", "score": 9})",
         "{UID:u, NAME:Annie, SCORE:1.5, RANK:3, INSTALLED:true}"},
        {R"({"id": [], "name": {"a": 1}, "score": "inf", "rank": "2nd"})",
         "{UID:, NAME:Ann Lee, SCORE:1.5, RANK:3, INSTALLED:true}"},
        {R"({"id": "u", "score": "0"})", "{UID:u, NAME:Ann Lee, SCORE:0, RANK:3, INSTALLED:true}"},
    };
    ZqFBUser user;
    for (const auto& [record, expected] : steps) {
        user.parseUser(parseJson(record));
        EXPECT_EQ(user.print({"uid", "name", "score", "rank", "installed"}), expected);
        // The address keeps the first id, 42, even after the UID has changed.
        EXPECT_THAT(user.picture, EndsWith("/42/picture?type=square"));
    }
}

TEST(ZqFBUserList, KeepsOneRecordAPersonOfTheKindFirstAdded) {
    const TestRuntime run;
    ZqFBUserList list;
    EXPECT_EQ(list.friendsUIDs(), std::nullopt);
    list.addMyself({{"uid", "me"}, {"rank", 2}});
    list.addFriendUser({{"uid", "pal"}});
    const auto rival = list.addGlobalUser({{"id", "rival"}});
    // The same record comes back and stays a global one, so isFriend is false below, but it does
    // gain the name.
    EXPECT_EQ(list.addFriendUser({{"id", "rival"}, {"name", "Bo"}}), rival);
    EXPECT_EQ(list.addGlobalUser({{"id", 7}, {"uid", "7"}}), list.addGlobalUser({{"uid", 7}}));

    // Only a record that tells whom it is about, and tells the player's id, is taken for the player.
    EXPECT_EQ(list.addGlobalUser({{"id", "pal"}, {"uid", "row 7"}, {"name", "Bo"}}), nullptr);
    EXPECT_EQ(list.addFriendUser({{"id", "row 7"}, {"uid", "pal"}, {"name", "Bo"}}), nullptr);
    EXPECT_EQ(list.addUser({{"name", "Bo"}}), nullptr);
    EXPECT_EQ(list.updateMyself({{"id", "pal"}, {"rank", 1}}), nullptr);
    EXPECT_EQ(list.updateMyself({{"id", "me"}, {"uid", "pal"}, {"rank", 1}}), nullptr);
    EXPECT_EQ(list.updateMyself({{"id", "me"}, {"rank", 1}}), list.myself());
    EXPECT_EQ(list.myself()->rank, 1);

    EXPECT_THAT(list.uids(), ElementsAre("me", "pal", "rival", "7"));
    EXPECT_THAT(list.friendsUIDs(), Optional(ElementsAre("pal", "me")));
    EXPECT_FALSE(list.isFriend("rival"));
    EXPECT_TRUE(list.hasUserDetails("rival"));
    EXPECT_FALSE(list.hasUserDetails("pal"));
}

TEST(ZqFBUserList, CountsFailedPicturesDownEvenAfterBeingCleared) {
    TestRuntime run;
    ZqFBUserList list;
    int notices = 0;
    list.addEventListener(ZqFBEvent::FACEPIC_FRIENDS_LOADED, run, [&] { ++notices; });
    list.addMyself({{"uid", "me"}});
    list.addFriendUser({{"uid", "a"}});
    list.addFriendUser({{"uid", "b"}});
    list.clear();
    // Clearing the list does not forget the two pictures under way. Both fail in the frames below,
    // and the single notice comes when the count reaches 0.
    EXPECT_EQ(list.loadingFriendsCount(), 2);
    EXPECT_EQ(list.allUIDs(), std::nullopt);
    EXPECT_EQ(list.myself()->uid, "");

    run.advanceFrames();
    EXPECT_EQ(list.loadingFriendsCount(), 0);
    EXPECT_EQ(notices, 1);
}

} // namespace
} // namespace brenlow
