#pragma once

#include <string>
#include <vector>

namespace brenlow {

struct SiteFile {
    std::string path;
    std::string contentType;
    std::string content;
};

/// The sponsor's pages, their style sheet and the ticker line, from the sources in pages/.
std::vector<SiteFile> siteFiles();

} // namespace brenlow
