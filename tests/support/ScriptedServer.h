#pragma once

#include "harness/TestRuntime.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/net/Encoding.h"
#include "platform/net/HttpClient.h"
#include "services/HttpServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>

namespace brenlow {

/// Lets real loopback traffic, and the timers that it starts, run out while the manual clock all but stands.
inline void finishTraffic(TestRuntime& run) {
    constexpr int kStepsOfALogin = 5;
    for (int step = 0; step < kStepsOfALogin; ++step) {
        ASSERT_TRUE(HttpClient::inst().finishTransfers());
        run.advance(0.1);
    }
    ASSERT_TRUE(HttpClient::inst().finishTransfers());
}

/// A leaderboard script and a picture service on a loopback port that say whatever the test wants.
class ScriptedServer {
public:
    struct Call {
        std::string method;
        std::string args;
        std::string timestamp;
    };

    ScriptedServer() {
        _http.new_task_queue = [] { return new httplib::ThreadPool(2); };
        // Also for what no route takes, such as a redirected GET of the script.
        _http.set_error_handler([this](const httplib::Request& request, const httplib::Response& response) {
            const std::scoped_lock lock(_mutex);
            if (response.status == 404)
                note(request);
        });
        _http.Post("/script", std::bind_front(&ScriptedServer::answerCall, this));
        _http.Post("/moved", std::bind_front(&ScriptedServer::answerCall, this));
        _http.Get("/graph/.*", std::bind_front(&ScriptedServer::sendPicture, this));
        _http.Get("/silence", [this](const httplib::Request&, httplib::Response&) { _end.wait(); });
        _http.Post("/silence", [this](const httplib::Request&, httplib::Response&) { _end.wait(); });
        _http.start("127.0.0.1", 0);
    }
    ~ScriptedServer() {
        release();
        _ending.set_value();
    }

    /// A well-formed reply.
    static std::string reply(const std::string& method, const Json& data, const Json& error = nullptr) {
        return writeJson({{"method", method}, {"data", writeJson(data)}, {"error", error}});
    }

    /// Queues the answer to one call. A call with none queued is answered by the rule, and without a rule
    /// with success and no data.
    void script(std::string body, int status = 200) {
        const std::scoped_lock lock(_mutex);
        _answers.push_back({std::move(body), status});
    }
    /// Queues a redirect as the answer to one call.
    void scriptRedirect(int status, std::string location) {
        const std::scoped_lock lock(_mutex);
        _answers.push_back({"", status, false, std::move(location)});
    }
    /// Queues an answer that leaves only once `release` has been called, as from a slow server.
    void scriptHeld(std::string body) {
        const std::scoped_lock lock(_mutex);
        _answers.push_back({std::move(body), 200, true});
    }
    void release() {
        const std::scoped_lock lock(_mutex);
        _isReleased = true;
        _released.notify_all();
    }
    /// Answers each call that nothing is queued for. It runs on the server's threads, one call at a time.
    void answerBy(std::function<std::string(const Call&)> rule) {
        const std::scoped_lock lock(_mutex);
        _rule = std::move(rule);
    }

    std::string address(const std::string& path) const { return _http.address() + path; }
    Deployment deployment() const {
        return {{{"leaderboard_url", address("/script")},
                 {"graph_url", address("/graph/")},
                 {"player_name", "Ann Lee"}}};
    }

    std::vector<Call> calls() {
        const std::scoped_lock lock(_mutex);
        return _calls;
    }
    /// Every request that this server has heard, as "METHOD /path body", before it answered.
    std::vector<std::string> requests() {
        const std::scoped_lock lock(_mutex);
        return _requests;
    }
    /// As they stood in the requests, undecoded.
    std::vector<std::string> pictureRequests() {
        const std::scoped_lock lock(_mutex);
        return _pictureRequests;
    }

private:
    void note(const httplib::Request& request) {
        _requests.push_back(concat(request.method, " ", request.path, " ", request.body));
    }

    void answerCall(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(_mutex);
        note(request);
        _calls.push_back({request.get_param_value("method"), request.get_param_value("args"),
                          request.get_param_value("timestamp")});
        const Call& call = _calls.back();
        if (_answers.empty())
            _answers.push_back({_rule ? _rule(call) : writeJson({{"method", call.method}, {"data", ""}})});
        const Answer answer = _answers.front();
        _answers.pop_front();
        if (answer.isHeld)
            _released.wait(lock, [this] { return _isReleased; });
        response.body = answer.body;
        response.status = answer.status;
        if (!answer.location.empty())
            response.set_header("Location", answer.location);
    }

    /// One pixel, or rubbish for an id that begins with "bad".
    void sendPicture(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(_mutex);
        note(request);
        _pictureRequests.push_back(request.target);
        const auto pixel = decodeBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAE"
                                        "hQGAhKmMIQAAAABJRU5ErkJggg==");
        response.set_content(request.path.starts_with("/graph/bad") ? pixel->substr(0, 30) : *pixel,
                             "image/png");
    }

    struct Answer {
        std::string body;
        int status = 200;
        bool isHeld = false;
        std::string location;
    };

    std::mutex _mutex;
    std::condition_variable _released;
    bool _isReleased = false;
    std::function<std::string(const Call&)> _rule;
    std::deque<Answer> _answers;
    std::vector<Call> _calls;
    std::vector<std::string> _requests;
    std::vector<std::string> _pictureRequests;
    std::promise<void> _ending;
    std::shared_future<void> _end = _ending.get_future();
    HttpServer _http;
};

} // namespace brenlow
