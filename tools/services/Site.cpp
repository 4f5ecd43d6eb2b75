/*
 * Builds the site's files as complete texts in memory. The pages share one layout, in which the
 * link to the page itself is marked before title and body are filled in, while the style sheet and
 * ticker line are served without it.
 */
#include "services/Site.h"

namespace brenlow {

namespace embedded {
std::string_view pageLayout();
std::string_view pageStyle();
std::string_view howPage();
std::string_view trailerPage();
std::string_view infoPage();
std::string_view tickerLine();
} // namespace embedded

namespace {

// Only the first occurrence is replaced. The slot has to be there: otherwise `find` gives npos and
// `replace` throws `std::out_of_range`.
void substitute(std::string& layout, std::string_view slot, std::string_view text) {
    layout.replace(layout.find(slot), slot.size(), text);
}

SiteFile page(std::string path, std::string_view title, std::string_view body) {
    std::string html(embedded::pageLayout());
    const std::string link = "href=\"" + path + "\"";
    // Done before the body goes in, so that the link found is the layout's and not one in the
    // page's text.
    substitute(html, link, link + " aria-current=\"page\"");
    substitute(html, "{title}", title);
    substitute(html, "{body}", body);
    return {std::move(path), "text/html; charset=utf-8", std::move(html)};
}

} // namespace

std::vector<SiteFile> siteFiles() {
    // Only the first line is served, without its line break; if there is no break, the whole text
    // is.
    const std::string_view ticker = embedded::tickerLine();
    return {
        page("/how", "How to play", embedded::howPage()),
        page("/trailer", "Trailer", embedded::trailerPage()),
        page("/info", "About", embedded::infoPage()),
        {"/style.css", "text/css", std::string(embedded::pageStyle())},
        {"/ticker.txt", "text/plain; charset=utf-8", std::string(ticker.substr(0, ticker.find('\n')))},
    };
}

} // namespace brenlow
