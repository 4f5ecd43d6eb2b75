/*
 * Turns a method name and a JSON text of arguments into a JSON reply. One mutex is held while a
 * call is parsed, checked and carried out, so calls reach the leaderboard one at a time. A failed
 * check throws, and the exception's text becomes the reply's `error`. A player has to check in
 * before setting a score, because a score arrives with a token alone and the player is looked up
 * by it.
 */
#include "services/LeaderboardScript.h"

#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

namespace brenlow {

namespace {

constexpr std::size_t kMaxIdBytes = 64;
constexpr std::size_t kMaxTokenBytes = 1024;
constexpr std::size_t kMaxNameBytes = 80;
constexpr int kMaxPage = 1'000'000;
constexpr int kMaxLimit = 50;
constexpr double kMaxScore = 1e12;

// The message names the argument and reaches the caller in the reply, for example: "type" must be
// DESC or ASC.
void require(bool condition, std::string_view key, std::string_view expected) {
    if (!condition)
        throw std::invalid_argument(concat("\"", key, "\" must be ", expected, "."));
}

// A missing key reads as null, so the callers treat the two alike. `value` throws on anything but
// an object, which `perform` has ruled out before it calls a method.
Json argument(const Json& args, const char* key) {
    return args.value(key, Json());
}

// A missing key or a value of another type becomes an empty text and fails the same check as one.
// The limit counts bytes, so a name or id in accented letters reaches it with fewer characters.
std::string textArgument(const Json& args, const char* key, std::size_t maxBytes) {
    const Json value = argument(args, key);
    std::string text = value.is_string() ? value.get<std::string>() : "";
    require(!text.empty() && text.size() <= maxBytes, key, concat("a text of 1 to ", maxBytes, " bytes"));
    return text;
}

// The range is tested on the JSON value, before the conversion, so 5000000000 is refused and not
// cut down to an int. A missing key takes the fallback, but an explicit null is refused, and so is
// 2.0, which is not an integer in JSON terms here.
int countArgument(const Json& args, const char* key, int fallback, int max) {
    const Json value = args.value(key, Json(fallback));
    require(value.is_number_integer() && value >= 1 && value <= max, key, concat("from 1 to ", max));
    return value.get<int>();
}

// Missing or null means no restriction, while an empty list passes the check and ranks nobody.
std::optional<std::vector<std::string>> idsArgument(const Json& args, const char* key) {
    const Json value = argument(args, key);
    if (value.is_null())
        return std::nullopt;
    require(value.is_array() && std::ranges::all_of(value, &Json::is_string), key, "a list of texts");
    return value.get<std::vector<std::string>>();
}

bool isHighestFirst(const Json& args) {
    const Json order = args.value("type", Json("DESC"));
    require(order == "DESC" || order == "ASC", "type", "DESC or ASC");
    return order == "DESC";
}

/// A name is never a reason to refuse a player: it is put on one line and cut between two characters.
std::string tidyName(const Json& given) {
    std::string name = given.is_string() ? given.get<std::string>() : "";
    // The letter is taken as unsigned because the bytes of non-ASCII UTF-8 characters, 0x80 and
    // up, would be negative in a signed char and count as control characters.
    std::ranges::replace_if(
        name, [](unsigned char letter) { return letter < ' '; }, ' ');
    // In a name of blanks alone nothing is found, and erasing up to npos empties it, which ends in
    // the fallback name below.
    name.erase(0, name.find_first_not_of(' '));
    std::size_t length = std::min(name.size(), kMaxNameBytes);
    // A UTF-8 byte of the form 10xxxxxx continues a character. If the first byte to be dropped is
    // one, the cut moves back to where that character begins: a two-byte letter at offsets 79 and
    // 80 goes entirely, and 79 bytes remain.
    while (length < name.size() && (name[length] & 0xC0) == 0x80)
        --length;
    return length > 0 ? name.substr(0, length) : "Player";
}

// Only the first blank divides the name: "Ann Lee Fox" gives "Ann" and "Lee Fox". Without a blank,
// npos makes the first name the whole of it.
Json rowOf(const Leaderboard::Entry& entry) {
    const std::size_t blank = entry.name.find(' ');
    return {{"id", entry.id},
            {"name", entry.name},
            {"first_name", entry.name.substr(0, blank)},
            {"last_name", blank == std::string::npos ? "" : entry.name.substr(blank + 1)},
            {"score", entry.score},
            {"rank", entry.rank}};
}

// `data` is written to text before it goes into the reply, so the receiver finds a JSON string
// there and has to parse it a second time. `error` is placed directly.
std::string reply(const std::string& method, const Json& data, const Json& error) {
    return writeJson({{"method", method}, {"data", writeJson(data)}, {"error", error}});
}

} // namespace

std::string LeaderboardScript::answer(const std::string& method, const std::string& args) {
    try {
        const std::scoped_lock lock(_mutex);
        return reply(method, perform(method, parseJson(args)), nullptr);
    } catch (const std::exception& failure) {
        return refusal(method, failure.what());
    }
}

std::string LeaderboardScript::refusal(const std::string& method, const std::string& reason) {
    return reply(method, nullptr, reason);
}

Json LeaderboardScript::perform(const std::string& method, const Json& args) {
    require(args.is_object(), "args", "a JSON object");
    if (method == "checkIn")
        return checkIn(args);
    if (method == "setScore")
        return setScore(args);
    require(method == "getScores", "method", "checkIn, setScore or getScores");
    return getScores(args);
}

Json LeaderboardScript::checkIn(const Json& args) {
    const std::string id = textArgument(args, "user_id", kMaxIdBytes);
    const std::string token = textArgument(args, "token", kMaxTokenBytes);
    require(_leaderboard.checkIn(id, token, tidyName(argument(args, "user_name"))), "token",
            "this player's own");
    return {{"id", id}};
}

Json LeaderboardScript::setScore(const Json& args) {
    const auto player = _leaderboard.playerOf(textArgument(args, "token", kMaxTokenBytes));
    require(player.has_value(), "token", "that of a player who has checked in");
    const Json score = argument(args, "score");
    // Negative scores are accepted as well; both bounds are themselves excluded.
    require(score.is_number() && std::abs(score.get<double>()) < kMaxScore, "score", "a sum of money");
    // A missing type counts as DESC. ASC is refused because `submit` keeps the larger score and
    // could not honour it.
    require(isHighestFirst(args), "type", "DESC, for the highest score is the best");
    return {{"score", _leaderboard.submit(*player, score.get<double>())}};
}

Json LeaderboardScript::getScores(const Json& args) {
    // The tables are public; a token only says whose row `user_score` is.
    const Json token = argument(args, "token");
    // Unlike in setScore, a token that is missing or belongs to nobody is no error here.
    Leaderboard::Query query{
        .among = idsArgument(args, "user_ids"),
        .asker = token.is_string() ? _leaderboard.playerOf(token.get<std::string>()).value_or("") : "",
        .isHighestFirst = isHighestFirst(args),
        .page = countArgument(args, "page", 1, kMaxPage),
        .limit = countArgument(args, "limit", 10, kMaxLimit),
    };
    // `friends` replaces `user_ids` when both are given. If it is null, the list starts empty and
    // the asker is the only one added. An id that is listed twice does no harm, since the query
    // only tests membership.
    if (args.contains("friends")) {
        query.among = idsArgument(args, "friends").value_or(std::vector<std::string>());
        query.among->push_back(query.asker);
    }

    const Leaderboard::Table table = _leaderboard.table(query);
    Json data = {{"scores", Json::array()}};
    for (const Leaderboard::Entry& entry : table.entries)
        data["scores"].push_back(rowOf(entry));
    // The key is left out when the asker has no score or is not among the players ranked.
    if (table.own)
        data["user_score"] = rowOf(*table.own);
    return data;
}

} // namespace brenlow
