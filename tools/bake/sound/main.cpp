/*
 * Bakes one recipe into an MP3 and writes a Make rule naming the files it came from, so that a
 * change to one of them can trigger a new bake.
 */
#include "bake/sound/Mp3Encoder.h"

#include <iostream>

namespace brenlow {
namespace {

namespace fs = std::filesystem;

std::string escapedForMake(const fs::path& file) {
    std::string escaped;
    for (const char letter : file.string())
        escaped += letter == ' ' ? std::string("\\ ") : std::string(1, letter);
    return escaped;
}

void bake(const fs::path& recipe, const fs::path& soundFont, const fs::path& output,
          const fs::path& depfile) {
    // `out/tune.d` gives the folder `out/tune.work`, which is removed when this returns or throws.
    const Workshop workshop(fs::path(depfile).replace_extension("work"));
    const Master master = produce(Recipe::read(recipe), soundFont, workshop);
    // A bare file name has no parent path, so it is made absolute first.
    fs::create_directories(fs::absolute(output).parent_path());
    writeBytes(output, encodeMp3(master, workshop));

    std::string rule = escapedForMake(output) + ':';
    for (const fs::path& source : master.sources)
        rule += ' ' + escapedForMake(source);
    // Comes last, so a bake that fails on the way writes no new rule.
    writeBytes(depfile, rule + '\n');
}

} // namespace
} // namespace brenlow

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "Usage: bake_sound RECIPE SOUND_FONT OUTPUT.mp3 DEPFILE\n";
        return 2;
    }
    try {
        brenlow::bake(argv[1], argv[2], argv[3], argv[4]);
        return 0;
    } catch (const brenlow::SourceError& error) {
        // This error was built with its place in the recipe, so no file name is put before it.
        std::cerr << error.what() << '\n';
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
    }
    return 1;
}
