#pragma once

#include "platform/core/Json.h"
#include "zq/apis/facebookgraph/ZqFBPictureLoader.h"

#include <optional>

namespace brenlow {

/// One person, met in a profile, a friends list or a score table. The fields are named as on the wire.
class ZqFBUser {
public:
    static constexpr std::string_view ID = "id";
    static constexpr std::string_view UID = "uid";
    static constexpr std::string_view FIRST_NAME = "first_name";
    static constexpr std::string_view MIDDLE_NAME = "middle_name";
    static constexpr std::string_view LAST_NAME = "last_name";
    static constexpr std::string_view NAME = "name";
    static constexpr std::string_view USERNAME = "username";
    static constexpr std::string_view BIRTHDAY = "birthday";
    static constexpr std::string_view LOCALE = "locale";
    static constexpr std::string_view PROFILE_LINK = "link";
    static constexpr std::string_view PICTURE = "picture";
    static constexpr std::string_view GENDER = "gender";
    static constexpr std::string_view INSTALLED = "installed";
    static constexpr std::string_view EMAIL = "email";
    static constexpr std::string_view SCORE = "score";
    static constexpr std::string_view RANK = "rank";

    ZqFBUser() = default;
    explicit ZqFBUser(const Json& record) { parseUser(record); }

    /// Whom the record is about: its "uid", or else its "id"; empty with neither. None when it gives both and
    /// they differ, for then nobody can tell whom it means.
    static std::optional<std::string> uidOf(const Json& record);

    /// Takes what the record gives and keeps the rest: an empty text, a 0 or a false overwrites nothing. A
    /// record that gives two different ids is refused whole: false, and nothing taken.
    bool parseUser(const Json& record);
    void setProps(std::string newUid, std::string newName, std::string newEmail);
    void addScoreRank(double newScore, double newRank);
    /// Empties every field but the picture loader.
    void destroy();

    /// The fields as a record, from which another user can be parsed.
    Json toRecord() const;
    /// "{UID:42, RANK:3}"
    std::string print(const std::vector<std::string_view>& keys) const;
    std::string toString() const;

    std::string uid;
    std::string name;
    std::string username;
    std::string first_name;
    std::string middle_name;
    std::string last_name;
    std::string locale;
    std::string birthday;
    std::string gender;
    std::string link;
    std::string email;
    bool installed = false;
    double score = 0;
    /// 0 is unranked.
    double rank = 0;
    /// The picture's address.
    std::string picture;
    /// Made by the first `parseUser` or `setProps`, for the uid known then, and never replaced.
    std::shared_ptr<ZqFBPictureLoader> picture_loader;

private:
    void loadPicture();
};

} // namespace brenlow
