/*
 * Carries the outcome of a back-end's work to its listeners: the type text says what happened, and
 * the payloads travel as std::any. A listener looks at the type first and then calls dataAs with
 * the C++ type that belongs to it, because the compiler cannot check that pairing. kBackEndTypes
 * repeats the names as a list to loop over, so a new back-end type has to be added there too,
 * while the three facepic types stay out of it.
 */
#pragma once

#include "platform/core/EventDispatcher.h"

#include <any>
#include <array>

namespace brenlow {

// A forward declaration is enough for the shared pointers in the list; code that looks inside a
// user has to include ZqFBUser.h itself.
class ZqFBUser;
using ZqFBUsers = std::vector<std::shared_ptr<ZqFBUser>>;

/// The data of a `LOG` event.
struct ZqFBLogLine {
    std::string text;
    std::string type;
};

/// Every result of the social API. `data` holds `ZqFBUsers` for the four score tables, a `ZqFBLogLine` for
/// `LOG`, and otherwise `Json` or nothing. `error` holds `Json`.
class ZqFBEvent : public Event {
public:
    static constexpr std::string_view LOGGING_IN = "facebook_logging_in";
    // Mobile raises this once the token is set and the profile has been asked for, so a listener
    // cannot yet count on the player's details. On a page it follows the check-in reply.
    static constexpr std::string_view LOGIN_COMPLETE = "facebook_login_complete";
    static constexpr std::string_view LOGIN_FAILED = "facebook_login_failed";
    static constexpr std::string_view LOGIN_CANCELLED = "facebook_login_cancelled";
    static constexpr std::string_view LOGGED_OUT = "facebook_logged_out";
    static constexpr std::string_view GOT_FRIENDS = "facebook_got_friends";
    static constexpr std::string_view GOT_USER_INFO = "facebook_got_user_info";
    static constexpr std::string_view GOT_MYSELF_RAW = "facebook_got_myself_raw";
    static constexpr std::string_view GOT_MYSELF = "facebook_got_myself";
    static constexpr std::string_view ERROR = "facebook_error";
    // Mobile raises this before it looks for a player, so ERROR may follow in place of a call.
    static constexpr std::string_view CHECKING_IN = "net_checking_in";
    static constexpr std::string_view CHECKED_IN = "net_checked_in";
    /// The raw tables come at once; the other two wait for their pictures.
    static constexpr std::string_view GOT_FRIENDS_SCORES_RAW = "net_got_friends_scores_raw";
    static constexpr std::string_view GOT_GLOBAL_SCORES_RAW = "net_got_global_scores_raw";
    static constexpr std::string_view GOT_FRIENDS_SCORES = "net_got_friends_scores";
    static constexpr std::string_view GOT_GLOBAL_SCORES = "net_got_global_scores";
    static constexpr std::string_view GOT_CUSTOM_CALL = "net_got_custom_call_result";
    static constexpr std::string_view SET_SCORE_COMPLETE = "net_set_score_complete";
    static constexpr std::string_view LOG = "facebook_log";
    /// These three are the user list's.
    static constexpr std::string_view FACEPIC_FRIENDS_LOADED = "facepic_FriendsLoaded";
    static constexpr std::string_view FACEPIC_GLOBALS_LOADED = "facepic_GlobalsLoaded";
    static constexpr std::string_view FACEPIC_MYSELF_LOADED = "facepic_MyselfLoaded";

    /// All that a back-end raises.
    static constexpr std::array kBackEndTypes{LOGGING_IN,
                                              LOGIN_COMPLETE,
                                              LOGIN_FAILED,
                                              LOGIN_CANCELLED,
                                              LOGGED_OUT,
                                              GOT_FRIENDS,
                                              GOT_USER_INFO,
                                              GOT_MYSELF_RAW,
                                              GOT_MYSELF,
                                              ERROR,
                                              CHECKING_IN,
                                              CHECKED_IN,
                                              GOT_FRIENDS_SCORES_RAW,
                                              GOT_GLOBAL_SCORES_RAW,
                                              GOT_FRIENDS_SCORES,
                                              GOT_GLOBAL_SCORES,
                                              GOT_CUSTOM_CALL,
                                              SET_SCORE_COMPLETE,
                                              LOG};

    explicit ZqFBEvent(std::string_view type, std::any data = {}, std::any error = {}, bool bubbles = false,
                       bool cancelable = false)
        : Event(type, bubbles), data(std::move(data)), error(std::move(error)), cancelable(cancelable) {}

    // T must be exactly the stored type: a LOG event is read with T = ZqFBLogLine. A mismatch or
    // an empty payload throws std::bad_any_cast. The reference points into this event, so copy
    // whatever has to outlive it.
    template <class T>
    const T& dataAs() const {
        return std::any_cast<const T&>(data);
    }
    std::string toString() const;

    std::any data;
    std::any error;
    // Held here alone; the base class is given just the type and bubbles.
    bool cancelable;
};

} // namespace brenlow
