/*
 * Reads a recipe line by line into layers, groups and a master line. One reader follows the
 * includes recursively, so files share their presets and a preset is known from its line onwards.
 * Each line is sorted by its first word, and its options are laid over a copy of the preset it
 * names.
 */
#include "bake/sound/Recipe.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace brenlow {

namespace fs = std::filesystem;

namespace {

/// Reads `key=value` and `key="a value"` up to the end of the line.
void readOptions(std::istream& line, Layer& layer) {
    for (std::string key, value; std::getline(line >> std::ws, key, '=');) {
        // Text without an equals sign ends up whole in the key, and then fails here for want of a
        // value.
        if (key.find(' ') != std::string::npos || !(line >> std::quoted(value)))
            throw SourceError(layer.place, "expected key=value at \"" + key + '"');
        layer.options[key] = value;
    }
}

class Reader {
public:
    Recipe recipe;

    void read(const fs::path& file, const std::string& askedAt) {
        if (std::ranges::count(recipe.files, file) > 0)
            return;
        std::ifstream text(file);
        if (!text)
            throw SourceError(askedAt, "cannot read " + file.string());
        // Listed before its lines are read, so that kits which include each other do not recurse
        // for ever.
        recipe.files.push_back(file);

        int number = 0;
        for (std::string line; std::getline(text, line);)
            readLine(line.substr(0, line.find('#')), file, file.string() + ':' + std::to_string(++number));
    }

private:
    void readLine(const std::string& text, const fs::path& file, const std::string& place) {
        std::istringstream line(text);
        std::string word;
        // Returns before the indent is looked at, so blank lines and comments do not close a
        // group.
        if (!(line >> word))
            return;
        if (!text.starts_with(' '))
            _openList = &recipe.layers;

        if (word == "include") {
            line >> word;
            read((file.parent_path() / word).lexically_normal(), place);
        } else if (word.ends_with(':')) {
            // Map entries stay where they are as others are added, so the pointer holds. Naming a
            // group again adds to it.
            _openList = &recipe.groups[word.substr(0, word.size() - 1)];
        } else if (std::string base; (line >> std::ws).peek() == '=' && line.ignore() >> base) {
            // The right side is evaluated first, so a preset may extend an earlier one of its own
            // name.
            _presets[word] = readLayer(base, line, place);
        } else if (word == "master") {
            recipe.master = readLayer(word, line, place);
        } else {
            _openList->push_back(readLayer(word, line, place));
        }
    }

    Layer readLayer(const std::string& name, std::istream& line, const std::string& place) const {
        Layer layer = _presets.contains(name) ? _presets.at(name) : Layer{name};
        // Replaces the preset's place, so that messages point at the line that uses it.
        layer.place = place;
        readOptions(line, layer);
        return layer;
    }

    std::map<std::string, Layer> _presets;
    std::vector<Layer>* _openList = &recipe.layers;
};

} // namespace

Recipe Recipe::read(const fs::path& file) {
    Reader reader;
    reader.read(file, file.string());
    if (reader.recipe.master.name.empty())
        throw SourceError(file.string(), "there is no master line");
    return std::move(reader.recipe);
}

} // namespace brenlow
