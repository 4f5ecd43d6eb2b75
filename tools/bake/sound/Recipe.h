#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace brenlow {

/// A mistake in a source, worded as "file:line: what".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& place, const std::string& what) : runtime_error(place + ": " + what) {}
};

/// One line of a recipe: a source of sound, or a group, and its options.
struct Layer {
    std::string name;
    std::map<std::string, std::string> options;
    /// "file:line".
    std::string place;
};

/// A recipe with its kits read in and its presets expanded. sound/README.md describes the language.
struct Recipe {
    static Recipe read(const std::filesystem::path& file);

    std::vector<Layer> layers;
    std::map<std::string, std::vector<Layer>> groups;
    /// The `master` line, which treats the whole mix.
    Layer master;
    /// The recipe itself, then its kits.
    std::vector<std::filesystem::path> files;
};

} // namespace brenlow
