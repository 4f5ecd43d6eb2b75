/*
 * Calls the leaderboard script as a client would, with a method name and JSON text, and checks the
 * JSON that comes back. Players check in with a token and then set scores by that token; table
 * condenses a getScores reply into one line, so a case is a pair of arguments and expected text.
 * Each test has a fresh fixture, and with it an empty database in memory.
 */
#include "services/LeaderboardScript.h"
#include "harness/TestRuntime.h"
#include "platform/core/Text.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace brenlow {
namespace {

class LeaderboardScriptTest : public testing::Test {
protected:
    Json call(const std::string& method, const Json& args) {
        // Parsed twice, because the reply carries its data as a string that is JSON itself.
        return parseJson(parseJson(script.answer(method, writeJson(args)))["data"].get<std::string>());
    }
    void play(const std::string& id, double score) {
        call("checkIn", {{"user_id", id}, {"user_name", id}, {"token", "of " + id}});
        call("setScore", {{"score", score}, {"token", "of " + id}});
    }
    /// "1 ann 30, 2 bo 20 | own row"
    std::string table(const Json& args) {
        const auto line = [](const Json& row) {
            return concat(row["rank"].get<int>(), " ", row["name"].get<std::string>(), " ",
                          row["score"].get<double>());
        };
        const Json data = call("getScores", args);
        std::vector<std::string> lines;
        for (const Json& row : data.at("scores"))
            lines.push_back(line(row));
        return joinTexts(lines, ", ") + (data.contains("user_score") ? " | " + line(data["user_score"]) : "");
    }

    LeaderboardScript script{":memory:"};
};

TEST_F(LeaderboardScriptTest, RanksEachPlayersBestScore) {
    EXPECT_EQ(table({{"token", nullptr}}), "");
    play("ann", 30);
    play("ann", 10);
    play("bo", 5);
    play("bo", 20.5);
    play("cy", 20.5);
    play("di", -4);
    call("checkIn", {{"user_id", "no score yet"}, {"token", "new"}});

    // Equal scores share a rank and the next rank is skipped, as in 2, 2, 4. Page 2 with a limit
    // of 2 starts at the third row. With friends or user_ids the ranks count within that group: cy
    // is 1 there, not 2. The own row is missing for an unknown token and for a player without a
    // score.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"token": "new"})", "1 ann 30, 2 bo 20.5, 2 cy 20.5, 4 di -4"},
        {R"({"token": "of di", "limit": 1})", "1 ann 30 | 4 di -4"},
        {R"({"token": "of ann", "limit": 2, "page": 2})", "2 cy 20.5, 4 di -4 | 1 ann 30"},
        {R"({"token": "unknown", "limit": 1, "type": "ASC"})", "1 di -4"},
        {R"({"token": "of di", "friends": ["cy", "nobody"]})", "1 cy 20.5, 2 di -4 | 2 di -4"},
        {R"({"token": "of di", "friends": null})", "1 di -4 | 1 di -4"},
        {R"({"user_ids": ["bo", "' OR 1=1 --"]})", "1 bo 20.5"},
    };
    for (const auto& [args, expected] : cases)
        EXPECT_EQ(table(parseJson(args)), expected) << args;
}

TEST_F(LeaderboardScriptTest, ABadCallIsAProtocolErrorAndChangesNothing) {
    play("ann", 30);
    const std::pair<const char*, std::string> calls[] = {
        {"checkIn", R"({"user_id": "ann", "user_name": "thief", "token": "another"})"},
        {"checkIn", R"({"user_id": "twin", "token": "of ann"})"},
        {"checkIn", R"({"user_id": "bo", "token": null})"},
        {"checkIn", R"({"user_id": ")" + std::string(65, 'x') + R"(", "token": "t"})"},
        {"setScore", R"({"score": 99, "token": "another"})"},
        {"setScore", R"({"score": "99", "token": "of ann"})"},
        {"setScore", R"({"score": 1e300, "token": "of ann"})"},
        {"getScores", R"({"limit": 100000})"},
        {"getScores", R"({"page": 0})"},
        {"getScores", R"({"page": 18446744073709551615})"},
        {"getScores", R"({"type": "DESC; DROP TABLE players"})"},
        {"getScores", R"({"friends": [1]})"},
        {"getScores", "[]"},
        {"getScores", std::string(10'000, '[')},
        {"dance", "{}"},
    };
    for (const auto& [method, args] : calls) {
        // Cut short because one case is 10,000 brackets long.
        SCOPED_TRACE(args.substr(0, 70));
        const Json reply = parseJson(script.answer(method, args));
        EXPECT_EQ(reply["method"], method);
        EXPECT_EQ(reply["data"], "null");
        EXPECT_THAT(reply["error"].get<std::string>(), testing::HasSubstr("must be"));
    }
    // A score of 99 or the name "thief" would show here if a refused call had been partly carried
    // out.
    EXPECT_EQ(table(Json::object()), "1 ann 30");
}

TEST_F(LeaderboardScriptTest, ACheckInRenamesThePlayerTidily) {
    play("ann", 1);
    const auto renamed = [this](const std::string& name) {
        call("checkIn", {{"user_id", "ann"}, {"user_name", name}, {"token", "of ann"}});
        const Json row = call("getScores", Json::object())["scores"][0];
        return row["first_name"].get<std::string>() + "|" + row["last_name"].get<std::string>();
    };
    // The line break separates first and last name just as a space would, and the quote is kept as
    // plain text.
    EXPECT_EQ(renamed(" Ann\nO'Lee'); --"), "Ann|O'Lee'); --");
    EXPECT_EQ(renamed(" "), "Player|");
    // The euro sign takes three bytes in UTF-8, from the 80th on. The name ends before it, not in
    // the middle of a character.
    EXPECT_EQ(renamed(std::string(79, 'a') + "€uro"), std::string(79, 'a') + "|");
}

} // namespace
} // namespace brenlow
