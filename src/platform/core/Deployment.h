#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace brenlow {

/// What differs from one installation to the next: addresses, keys and the local player's details.
struct Deployment {
    /// Reads one JSON object whose members are texts, but for the list `friends`.
    /// Throws a `std::runtime_error` that says in one line what is wrong.
    static Deployment load(const std::filesystem::path& file);

    std::string text(const std::string& key, const std::string& fallback = {}) const;

    std::map<std::string, std::string> texts;
    std::vector<std::string> friends;
};

} // namespace brenlow
