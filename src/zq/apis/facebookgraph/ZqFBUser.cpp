/*
 * Merges records from several sources into one user. parseUser overwrites the details that a
 * record names and keeps the others; toRecord writes the user back in the same keys, so its result
 * can be parsed again. Setting the id through parseUser or setProps also starts the picture
 * download.
 */
#include "zq/apis/facebookgraph/ZqFBUser.h"

#include "platform/core/Text.h"
#include "zq/apis/facebookgraph/ZqFBJSON.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace brenlow {

namespace {

// Read by both parseUser and toRecord, so one row here covers a new text field in both directions.
constexpr std::pair<std::string_view, std::string ZqFBUser::*> kDetails[] = {
    {ZqFBUser::NAME, &ZqFBUser::name},
    {ZqFBUser::USERNAME, &ZqFBUser::username},
    {ZqFBUser::FIRST_NAME, &ZqFBUser::first_name},
    {ZqFBUser::MIDDLE_NAME, &ZqFBUser::middle_name},
    {ZqFBUser::LAST_NAME, &ZqFBUser::last_name},
    {ZqFBUser::LOCALE, &ZqFBUser::locale},
    {ZqFBUser::BIRTHDAY, &ZqFBUser::birthday},
    {ZqFBUser::GENDER, &ZqFBUser::gender},
    {ZqFBUser::PROFILE_LINK, &ZqFBUser::link},
    {ZqFBUser::EMAIL, &ZqFBUser::email},
};

} // namespace

// The ids are compared as text, so "7" and 7 agree. Two different ids give no value, and no id at
// all gives an empty text.
std::optional<std::string> ZqFBUser::uidOf(const Json& record) {
    const auto givenUid = ZqFBJSON::text(record, UID);
    const auto givenId = ZqFBJSON::text(record, ID);
    if (givenUid && givenId && *givenUid != *givenId)
        return std::nullopt;
    return givenUid.value_or(givenId.value_or(""));
}

// Returns false before anything has changed when the ids contradict each other.
bool ZqFBUser::parseUser(const Json& record) {
    const auto named = uidOf(record);
    if (!named)
        return false;
    uid = *named;
    for (const auto& [key, field] : kDetails)
        this->*field = ZqFBJSON::text(record, key).value_or(this->*field);
    // Without a name in the record, the old one is replaced by first and last name. A bare uid for
    // a user with neither leaves a single blank.
    if (!ZqFBJSON::text(record, NAME))
        name = first_name + " " + last_name;
    // Once true, this stays true whatever later records say.
    installed = installed || ZqFBJSON::isTrue(ZqFBJSON::member(record, INSTALLED));
    score = ZqFBJSON::number(record, SCORE).value_or(score);
    rank = ZqFBJSON::number(record, RANK).value_or(rank);
    loadPicture();
    return true;
}

void ZqFBUser::setProps(std::string newUid, std::string newName, std::string newEmail) {
    uid = std::move(newUid);
    name = std::move(newName);
    email = std::move(newEmail);
    loadPicture();
}

void ZqFBUser::addScoreRank(double newScore, double newRank) {
    score = newScore;
    rank = newRank;
}

// Keeps the loader, so that parsing a record into this user again does not download the picture a
// second time.
void ZqFBUser::destroy() {
    ZqFBUser emptied;
    emptied.picture_loader = picture_loader;
    *this = std::move(emptied);
}

Json ZqFBUser::toRecord() const {
    Json record = {{UID, uid}, {INSTALLED, installed}, {SCORE, score}, {RANK, rank}, {PICTURE, picture}};
    for (const auto& [key, field] : kDetails)
        record[key] = this->*field;
    return record;
}

// Gives texts like {UID:7, NAME:Ann}; a key that the record lacks prints null.
std::string ZqFBUser::print(const std::vector<std::string_view>& keys) const {
    const Json record = toRecord();
    std::string fields;
    for (const std::string_view key : keys) {
        fields += fields.empty() ? "" : ", ";
        // Unsigned, because toupper is undefined for negative values.
        for (const unsigned char letter : key)
            fields += static_cast<char>(std::toupper(letter));
        fields += ":" + ZqFBJSON::textForm(ZqFBJSON::member(record, key));
    }
    return concat("{", fields, "}");
}

std::string ZqFBUser::toString() const {
    return "ZqFBUser" + print({UID, NAME, FIRST_NAME, LAST_NAME, SCORE});
}

// The id must be set first, since the loader builds its address from it. An existing loader is
// kept even when the id changes.
void ZqFBUser::loadPicture() {
    if (!picture_loader)
        picture_loader = std::make_shared<ZqFBPictureLoader>(uid);
    picture = picture_loader->url();
}

} // namespace brenlow
