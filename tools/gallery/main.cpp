/*
 * Renders chosen scenes of the registry to PNG files. run() reads all the words first, then walks
 * the registry in order of name and hands each match to render(), which gives it a GameDriver of
 * its own. The exit code is 0 if no rendered scene had errors, 1 if one had, and 2 if nothing
 * matched or an exception reached main().
 */
#include "gallery/Gallery.h"

#include <iostream>

using namespace brenlow;
namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    R"(Usage: gallery [--size WxH] [--italian] [--seed N] [--deployment FILE] [--out FOLDER] SCENE...
Renders each scene whose name begins with a SCENE to FOLDER/<name>.png (default: the current folder).
The scenes:
)";

/// False when the scene could not be reached, or reported an error on the way.
bool render(const std::string& name, const gallery::Scene& scene, const GameOptions& options,
            const fs::path& folder) {
    std::string fileName = name + ".png";
    // A slash would mean a subfolder, so "menu/news" becomes menu-news.png.
    std::ranges::replace(fileName, '/', '-');
    GameDriver game(options);
    try {
        scene(game);
    } catch (const std::exception& error) {
        // A scene that throws is still saved as far as it got, and its message joins the errors
        // that the driver has gathered.
        game.errors.emplace_back(error.what());
    }
    game.savePicture(folder / fileName);
    std::cout << (folder / fileName).string() << '\n';

    for (const TextField* field : GameDriver::all<TextField>())
        if (field->overflows() && GameDriver::isShown(*field))
            game.errors.push_back("This text does not fit: " + field->text());
    for (const std::string& error : game.errors)
        std::cerr << name << ": " << error << '\n';
    return game.errors.empty();
}

int run(const std::vector<std::string>& words) {
    GameOptions options{.screen = {}};
    fs::path folder = ".";
    std::vector<std::string> wanted;
    // Options fetch their value with at(), so one that ends the line throws and main() returns 2.
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--size")
            options.screen = ScreenSize::parse(words.at(++i));
        else if (words[i] == "--italian")
            options.inItalian = true;
        else if (words[i] == "--seed")
            options.runtime.seed = std::stoull(words.at(++i));
        else if (words[i] == "--deployment")
            options.runtime.deployment = Deployment::load(words.at(++i));
        else if (words[i] == "--out")
            fs::create_directories(folder = words.at(++i));
        else
            wanted.push_back(words[i]);
    }

    int rendered = 0;
    bool areAllSound = true;
    for (const auto& [name, scene] : gallery::scenes()) {
        if (std::ranges::none_of(
                wanted, [&name = name](const std::string& prefix) { return name.starts_with(prefix); }))
            continue;
        // render() stands first so that && cannot skip it after an earlier scene has failed.
        areAllSound = render(name, scene, options, folder) && areAllSound;
        ++rendered;
    }
    if (rendered > 0)
        return areAllSound ? 0 : 1;

    // Without any SCENE word, none_of() is true for each scene, so nothing is rendered and the
    // names are listed here.
    std::cerr << kUsage;
    for (const auto& [name, scene] : gallery::scenes())
        std::cerr << "  " << name << '\n';
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "gallery: " << error.what() << '\n';
        return 2;
    }
}
