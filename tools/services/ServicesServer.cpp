/*
 * Puts the leaderboard, the portraits and the sponsor's pages behind the paths of one HTTP server.
 * A leaderboard call passes the check on stray bodies, has its form read under a size limit, and
 * goes to the script as two text fields. The routes are registered before the server starts,
 * because from then on its threads run the handlers. The addresses for a game are put together
 * from the server's own address, which is known only once it has started.
 */
#include "services/ServicesServer.h"

#include "services/HttpServer.h"
#include "services/LeaderboardScript.h"
#include "services/Portraits.h"
#include "services/Site.h"

namespace brenlow {

using httplib::Request;
using httplib::Response;

namespace {

constexpr const char* kScriptPath = "/leaderboard";
constexpr std::size_t kMaxRequestBytes = 64 << 10;

// Each path has to agree with a route, a page or a picture served below, or the game is sent to an
// address that answers nothing. `/graph/` is only the beginning of the portrait route.
constexpr std::pair<const char*, const char*> kAddresses[] = {
    {"leaderboard_url", kScriptPath},
    {"graph_url", "/graph/"},
    {"url_banner_a", "/pictures/banner_a.png"},
    {"url_banner_b", "/pictures/banner_b.png"},
    {"url_banner_click_a", "/how"},
    {"url_banner_click_b", "/trailer"},
    {"url_how", "/how"},
    {"url_trailer", "/trailer"},
    {"url_info", "/info"},
    {"url_ticker", "/ticker.txt"},
};

/// The library would read the body of any other request to its end, however long.
httplib::Server::HandlerResponse refuseStrayBodies(const Request& request, Response& response) {
    if (request.method == "GET" || request.method == "HEAD" ||
        (request.method == "POST" && request.path == kScriptPath))
        return httplib::Server::HandlerResponse::Unhandled;
    response.status = 405;
    return httplib::Server::HandlerResponse::Handled;
}

// Returning false from `append` breaks off the read, so a body over 65536 bytes is given up at the
// chunk that crosses the limit. Nothing is returned for that, for a failed read or for a multipart
// form.
std::optional<httplib::Params> readForm(const Request& request, const httplib::ContentReader& read) {
    std::string body;
    const auto append = [&body](const char* bytes, std::size_t count) {
        return body.append(bytes, count).size() <= kMaxRequestBytes;
    };
    if (request.is_multipart_form_data() || !read(append))
        return std::nullopt;
    httplib::Params form;
    httplib::detail::parse_query_text(body, form);
    return form;
}

// A missing field is not refused here but passed on as empty for the script to judge.
std::string field(const httplib::Params& form, const std::string& name) {
    const auto found = form.find(name);
    return found == form.end() ? "" : found->second;
}

} // namespace

class ServicesServer::Running {
public:
    explicit Running(const ServicesOptions& options)
        : _pictures(options.applicationFolder / "assets/pictures/2x"),
          _script(options.database),
          _portraits(_pictures / "portrait_parts.png") {
        _http.set_pre_routing_handler(refuseStrayBodies);
        // Naming the handler type picks the overload that hands over the body unread, which lets
        // `readForm` apply its own limit.
        _http.Post(kScriptPath,
                   httplib::Server::HandlerWithContentReader(std::bind_front(&Running::answerCall, this)));
        // The captured id may be 64 long, the same as the longest id that check-in takes.
        _http.Get("/graph/([^/]{1,64})/picture", std::bind_front(&Running::sendPortrait, this));
        addSite();
        _http.start(options.host, options.port);
    }

    const HttpServer& http() const { return _http; }

private:
    void answerCall(const Request& request, Response& response, const httplib::ContentReader& read) {
        const auto form = readForm(request, read);
        // A refusal is sent with 200 too; what went wrong is told in the reply's `error`.
        response.status = 200;
        response.set_content(form
                                 ? _script.answer(field(*form, "method"), field(*form, "args"))
                                 : LeaderboardScript::refusal("", "The request is too large, or not a form."),
                             "application/json");
    }

    // Several threads may be in here at once without a lock, since the portraits are only read
    // after construction. The id need not belong to a known player.
    void sendPortrait(const Request& request, Response& response) const {
        if (const auto portrait = _portraits.of(request.matches[1]))
            response.set_content(*portrait, "image/png");
        else
            response.status = 404;
    }

    void addSite() {
        _http.set_mount_point("/pictures", _pictures);
        _http.Get("/", [](const Request&, Response& response) { response.set_redirect("/info"); });
        // Each handler captures its own copy of the file, because the list is a temporary that is
        // gone after the loop.
        for (const SiteFile& file : siteFiles())
            _http.Get(file.path, [file](const Request&, Response& response) {
                response.set_content(file.content, file.contentType);
            });
    }

    // Members are made in this order, and `_portraits` reads its sheet from `_pictures`, so the
    // folder has to come first.
    std::filesystem::path _pictures;
    LeaderboardScript _script;
    Portraits _portraits;
    /// Last, so that its threads have ended before what they use goes.
    HttpServer _http;
};

ServicesServer::ServicesServer(const ServicesOptions& options)
    : _running(std::make_unique<Running>(options)) {}

// Defined here because deleting a `Running` needs the complete class, which the header only
// declares.
ServicesServer::~ServicesServer() = default;

int ServicesServer::port() const {
    return _running->http().port();
}

Deployment ServicesServer::deployment() const {
    Deployment deployment;
    // The address ends with the port and each path begins with a slash, so the two join without a
    // separator.
    for (const auto& [key, path] : kAddresses)
        deployment.texts[key] = _running->http().address() + path;
    return deployment;
}

} // namespace brenlow
