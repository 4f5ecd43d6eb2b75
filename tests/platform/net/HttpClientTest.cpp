#include "support/ScriptedServer.h"

#include <gmock/gmock.h>

namespace brenlow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class HttpClientTest : public testing::Test {
protected:
    HttpClient::Handler keep() {
        return [this](const HttpResult& result) { results.push_back(result); };
    }

    TestRuntime run;
    std::vector<HttpResult> results;
};

TEST_F(HttpClientTest, PostsAFormThatSurvivesAwkwardCharacters) {
    ScriptedServer server;
    server.script("thanks");
    const std::string awkward = "a+b & c=d%20 €\n";
    HttpClient::inst().post(run, server.address("/script"), {{"method", "m"}, {"args", awkward}}, keep());
    finishTraffic(run);

    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].body, "thanks");
    EXPECT_EQ(server.calls().at(0).args, awkward);
}

TEST_F(HttpClientTest, EachFailureIsReportedOnceAndLater) {
    const TemporaryFolder folder;
    const std::string file = "file://" + folder.write("secret", "private").string();
    HttpServer server;
    server.Get("/large", [](const auto&, auto& response) { response.body = std::string(1001, 'x'); });
    server.Get("/to-file", [&](const auto&, auto& response) { response.set_redirect(file); });
    server.Get("/to-ftp", [](const auto&, auto& response) { response.set_redirect("ftp://127.0.0.1:1/"); });
    server.Get("/circle", [](const auto&, auto& response) { response.set_redirect("/circle"); });
    server.start("127.0.0.1", 0);

    const std::pair<std::string, std::string> cases[] = {
        {file, "Not a web address"},
        {"", "Not a web address"},
        {"http://127.0.0.1:1/", "connect"},
        {server.address() + "/missing", "404"},
        {server.address() + "/large", "too large"},
        {server.address() + "/to-file", "protocol"},
        {server.address() + "/to-ftp", "protocol"},
        {server.address() + "/circle", "redirects"},
    };
    for (const auto& [address, reason] : cases) {
        SCOPED_TRACE(address);
        results.clear();
        HttpClient::inst().get(run, address, keep(), {.bytes = 1000});
        EXPECT_TRUE(results.empty());
        finishTraffic(run);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_THAT(results[0].error, HasSubstr(reason));
        EXPECT_EQ(results[0].body, "");
    }
}

TEST_F(HttpClientTest, ARequestKeptToItsOriginIsRedirectedOnlyWithinIt) {
    ScriptedServer server, other;
    const std::string away = other.address("/script");
    const std::string httpsHere = "https" + server.address("/moved").substr(4);
    const struct {
        int status;
        std::string location;
        std::string arrival;
    } cases[] = {
        {307, away, ""},
        {308, away, ""},
        {302, away, ""},
        {301, other.address("/graph/me"), ""},
        {307, httpsHere, ""},
        {307, "/moved", "POST /moved method=checkIn&args=secret"},
        {308, server.address("/moved"), "POST /moved method=checkIn&args=secret"},
        {303, "/graph/me", "GET /graph/me "},
    };
    for (const auto& [status, location, arrival] : cases) {
        SCOPED_TRACE(concat(status, " ", location));
        results.clear();
        server.scriptRedirect(status, location);
        HttpClient::inst().post(run, server.address("/script"), {{"method", "checkIn"}, {"args", "secret"}},
                                keep(), {.redirects = HttpRedirects::sameOrigin});
        finishTraffic(run);

        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].isOk(), !arrival.empty()) << results[0].error;
        EXPECT_EQ(server.requests().back(),
                  arrival.empty() ? "POST /script method=checkIn&args=secret" : arrival);
        EXPECT_THAT(other.requests(), IsEmpty());
    }

    // Without a secret, a picture may come from anywhere.
    server.scriptRedirect(302, other.address("/graph/me"));
    results.clear();
    HttpClient::inst().post(run, server.address("/script"), {}, keep());
    finishTraffic(run);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].isOk());
    EXPECT_THAT(other.requests(), ElementsAre("GET /graph/me "));
}

TEST_F(HttpClientTest, ASilentServerHoldsNoFrameAndIsGivenUpOnTime) {
    ScriptedServer server;
    HttpClient::inst().get(run, server.address("/silence"), keep(), {.milliseconds = 2000});
    run.advance(1990);
    EXPECT_TRUE(results.empty());
    run.advance(20);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].isOk());
    EXPECT_FALSE(HttpClient::inst().hasPendingTransfers());
}

TEST_F(HttpClientTest, ATransferGoesWithItsOwner) {
    ScriptedServer server;
    Owner leaving;
    HttpClient::inst().get(leaving, server.address("/silence"), keep());
    // Both of these fail in one step, and the first ends the second's owner.
    HttpClient::inst().get(run, "", [&](const HttpResult&) { leaving.expire(); });
    HttpClient::inst().get(leaving, "", keep());
    run.advanceFrames(2);

    EXPECT_FALSE(HttpClient::inst().hasPendingTransfers());
    EXPECT_TRUE(results.empty());
}

} // namespace
} // namespace brenlow
