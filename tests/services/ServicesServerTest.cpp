/*
 * Runs the services on a loopback port and talks to them over HTTP as a client does. The fixture
 * starts a new server for each test. The tests follow the addresses that the server publishes and
 * the links on its pages, compare portraits, and send requests that must be turned down.
 */
#include "services/ServicesServer.h"
#include "harness/TestRuntime.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <regex>

namespace brenlow {
namespace {

using testing::HasSubstr;

class ServicesServerTest : public testing::Test {
protected:
    ServicesOptions options(int port = 0) const {
        return {.port = port,
                .database = runtime().dataFolder() / "scores",
                .applicationFolder = runtime().applicationFolder()};
    }

    TestRuntime run;
    // Port 0 lets the system choose a free one. The order of the members matters, since the client
    // asks the running server for its port.
    ServicesServer server{options()};
    httplib::Client client{"127.0.0.1", server.port()};
};

TEST_F(ServicesServerTest, EveryAddressOfTheDeploymentAndEveryLinkOnItsPagesAnswers) {
    const std::regex link(R"re((?:href|src)="([^"]*)")re");
    std::set<std::string> links;
    for (const auto& [key, address] : server.deployment().texts) {
        if (!key.starts_with("url_"))
            continue;
        const auto answer = client.Get(address.substr(address.find('/', std::strlen("http://"))));
        ASSERT_EQ(answer->status, 200) << key;
        if (answer->get_header_value("Content-Type").starts_with("text/html"))
            links.insert(std::sregex_token_iterator(answer->body.begin(), answer->body.end(), link, 1), {});
    }
    // Without a link the loop below would pass without checking anything.
    EXPECT_FALSE(links.empty());
    for (const std::string& path : links)
        EXPECT_EQ(client.Get(path)->status, 200) << path;
}

TEST_F(ServicesServerTest, APortraitDependsOnlyOnTheId) {
    const std::string ann = client.Get("/graph/ann/picture?type=square")->body;
    EXPECT_EQ(ann.substr(1, 3), "PNG");
    EXPECT_EQ(client.Get("/graph/ann/picture?type=square")->body, ann);
    EXPECT_NE(client.Get("/graph/bo/picture?type=square")->body, ann);
}

TEST_F(ServicesServerTest, RefusesWhatItShouldNotServeOrKeep) {
    const auto post = [this](const std::string& padding) {
        const std::string args =
            R"({"user_id": "ann", "token": "plain-secret", "user_email": "ann@mail.test"})";
        const auto answer =
            client.Post("/leaderboard", httplib::Params{{"method", "checkIn"}, {"args", args + padding}});
        // The server may hang up while the 70,000 spaces are still being sent, which leaves no
        // answer; the substitute text satisfies the same check.
        return answer ? answer->body : "too large to finish sending";
    };
    EXPECT_THAT(post(std::string(70'000, ' ')), HasSubstr("too large"));
    EXPECT_THAT(post(""), HasSubstr(R"("error":null)"));
    // Searches the raw bytes of the file after a check-in that succeeded, so a token or an address
    // stored as plain text would be found.
    EXPECT_THAT(*readFile(options().database),
                testing::Not(testing::AnyOf(HasSubstr("plain-secret"), HasSubstr("mail.test"))));

    EXPECT_EQ(client.Get("/pictures/../1x/portrait_parts.png")->status, 404);
    EXPECT_EQ(client.Delete("/info")->status, 405);
    // The port is still held by the fixture's server.
    EXPECT_THROW(ServicesServer(options(server.port())), std::runtime_error);
}

} // namespace
} // namespace brenlow
