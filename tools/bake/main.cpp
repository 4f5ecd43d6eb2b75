/*
 * Command-line entry to the bakers. The words after the program name select a command by its name
 * and their number, and the baking commands then run once for each asset scale, in parallel.
 * Failures travel as exceptions, out of the parallel jobs too, up to main, which prints them and
 * sets the exit status.
 */
#include "bake/AtlasBaker.h"
#include "bake/FontBaker.h"
#include "bake/Raster.h"

#include <fstream>
#include <future>
#include <iostream>

using namespace brenlow;
namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage = R"(Usage:
  bake atlas FOLDER OUTPUT DEPFILE          an atlas of every picture below FOLDER
  bake picture FILE.svg OUTPUT DEPFILE      one picture on its own
  bake font TYPEFACE OUTPUT NAME SIZE proportional|tabular
  bake preview FILE.svg[#KEY] FILE.png [SCALE]
The first three write into OUTPUT/1x, OUTPUT/1.4x and OUTPUT/2x.
)";

/// Calls bake(scale, folder) for the three asset scales side by side.
template <class Bake>
void bakeAllScales(const fs::path& output, const Bake& bake) {
    // The jobs run at the same time, so bake may only read what it shares with the others.
    std::vector<std::future<void>> jobs;
    for (const double scale : {1.0, 1.4, 2.0})
        jobs.push_back(std::async(std::launch::async, bake, scale, output / concat(scale, "x")));
    // get() rethrows what a job threw. The futures left over still wait for their jobs when the
    // vector is destroyed, so nothing that bake refers to disappears while a job is using it.
    for (auto& job : jobs)
        job.get();
}

/// Tells the build which files to watch.
void writeDependencies(const fs::path& depfile, const fs::path& output, const std::vector<fs::path>& files) {
    // A bare space separates file names in a make rule, so "my art" is written with a backslash
    // before the space.
    const auto escaped = [](const fs::path& path) {
        std::string text;
        for (const char letter : path.string())
            text += letter == ' ' ? "\\ " : std::string(1, letter);
        return text;
    };
    fs::create_directories(depfile.parent_path());
    std::ofstream out(depfile);
    out << escaped(output) << ':';
    for (const fs::path& file : files)
        out << ' ' << escaped(file);
    out << '\n';
}

void bakeAtlas(const fs::path& folder, const fs::path& output, const fs::path& depfile) {
    const AtlasBaker baker(folder);
    bakeAllScales(output, [&](double scale, const fs::path& into) { baker.bake(scale, into); });
    // The 1x image stands for all three scales. For the folder art/icons it is icons.png; +=
    // changes the temporary from filename(), not folder. A bake that throws never gets this far.
    writeDependencies(depfile, output / "1x" / (folder.filename() += ".png"), baker.dependencies());
}

void bakePicture(const fs::path& file, const fs::path& output, const fs::path& depfile) {
    SvgLibrary library;
    // Composed before the jobs start, because loading changes the library's cache. The jobs share
    // only the finished picture.
    const Picture picture = library.wholeFile(file);
    const std::string name = picture.key + ".png";
    bakeAllScales(output, [&](double scale, const fs::path& into) {
        Raster raster = Raster::render(picture, scale);
        raster.bleedColours();
        raster.writePng(into / name);
    });
    writeDependencies(depfile, output / "1x" / name, library.files());
}

void preview(const std::string& source, const fs::path& png, double scale) {
    SvgLibrary library;
    const auto hash = source.find('#');
    const fs::path file = source.substr(0, hash);
    if (hash == std::string::npos)
        return Raster::render(library.wholeFile(file), scale).writePng(png);
    // Every picture on the sheet is composed before the search, so a fault in a neighbour stops
    // this preview too.
    for (const Picture& picture : library.picturesOf(file))
        if (picture.key == source.substr(hash + 1))
            return Raster::render(picture, scale).writePng(png);
    throw SourceError(file, "no picture is named ", source.substr(hash + 1));
}

// False means that the words fit no command. Failures inside a command are thrown, including
// std::stod on a word that is no number.
bool run(const std::vector<std::string>& words) {
    const std::string command = words.empty() ? "" : words[0];
    if (command == "atlas" && words.size() == 4) {
        bakeAtlas(words[1], words[2], words[3]);
    } else if (command == "picture" && words.size() == 4) {
        bakePicture(words[1], words[2], words[3]);
    } else if (command == "font" && words.size() == 6) {
        const FontRecipe recipe{words[1], words[3], std::stod(words[4]), words[5] == "tabular"};
        bakeAllScales(words[2], [&](double scale, const fs::path& into) { bakeFont(recipe, scale, into); });
    } else if (command == "preview" && (words.size() == 3 || words.size() == 4)) {
        preview(words[1], words[2], words.size() == 4 ? std::stod(words[3]) : 2);
    } else {
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Exit status 0 is success, 2 a call that fits no command, and 1 a failure along the way.
        if (run({argv + 1, argv + argc}))
            return 0;
        std::cerr << kUsage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
