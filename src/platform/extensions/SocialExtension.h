#pragma once

#include "platform/core/Signal.h"

#include <string>
#include <string_view>
#include <vector>

namespace brenlow {

struct SocialUser {
    std::string id;
    std::string name;
    /// Whether this person has the app.
    bool installed = false;
};

/// A report of the social extension. A device may also report on its mail and share composers, under types
/// of its own.
struct SocialEvent {
    static constexpr std::string_view LOGGED_IN = "logged in";
    static constexpr std::string_view LOGGED_OUT = "logged out";
    static constexpr std::string_view LOGIN_CANCELLED = "login cancelled";
    static constexpr std::string_view LOGIN_FAILED = "login failed";
    static constexpr std::string_view REQUEST_RESPONSE = "request response";
    static constexpr std::string_view REQUEST_FAILED = "request failed";
    static constexpr std::string_view DIALOG_FINISHED = "dialog finished";
    static constexpr std::string_view DIALOG_CANCELLED = "dialog cancelled";
    static constexpr std::string_view DIALOG_FAILED = "dialog failed";

    static constexpr std::string_view PATH_PROFILE = "me";
    static constexpr std::string_view PATH_FRIENDS = "me/friends";

    std::string_view type;
    std::string_view graphPath;
    std::vector<SocialUser> users;
    /// The response as JSON text.
    std::string rawResponse;
    std::string errorMessage;
    std::string dialogType;
};

/// The device's social network. Whatever is asked of it is answered later, between frames.
class SocialExtension {
public:
    /// The extension that the host has installed, or else the desktop's. Null where neither is available.
    static SocialExtension* onThisDevice();

    virtual ~SocialExtension() = default;

    virtual void setUp(const std::string& applicationId, const std::string& addressSuffix) = 0;
    virtual bool isLoginOpen() const = 0;
    virtual std::string accessToken() const = 0;

    /// Ends in one of `LOGGED_IN`, `LOGIN_CANCELLED` and `LOGIN_FAILED`.
    virtual void authenticate(const std::string& permission) = 0;
    virtual void logout() = 0;
    virtual void requestProfile() = 0;
    /// `fields` lists what is wanted of each friend, with commas between.
    virtual void requestFriends(const std::string& fields) = 0;
    virtual void showRequestDialog(const std::string& message, const std::string& title,
                                   const std::string& data) = 0;

    Signal<const SocialEvent&> signalEvent;
};

} // namespace brenlow
