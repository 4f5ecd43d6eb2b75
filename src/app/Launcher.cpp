/*
 * Turns the command line into options, builds the desktop host from them, puts the app on its
 * stage and runs it until it ends. The exit status tells the outcomes apart: success, a failed
 * run, or a command line that could not be understood.
 */
#include "app/BrenlowApp.h"
#include "app/Options.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/sdl/DesktopHost.h"

#include <iostream>

using namespace brenlow;

namespace {

constexpr int kBadUsage = 2;

/// Whether the game kept what it had to as it ended.
bool play(const Options& options) {
    // Not inside the braces below: GCC 12 destroys their members twice when an initialiser throws.
    const Deployment deployment =
        options.deploymentFile ? Deployment::load(*options.deploymentFile) : Deployment();
    DesktopHost host({
        .applicationId = "icecream",
        .window = {.title = "Brenlow Ice Cream",
                   .width = options.size.width,
                   .height = options.size.height,
                   .isFullscreen = options.isFullscreen},
        .deployment = deployment,
        .isVerbose = options.isVerbose,
    });
    // The window does without its icon, but says why.
    const auto iconPath = runtime().applicationFolder() / "assets/pictures/2x/window_icon.png";
    // Stands for a file that could not be read. When the file is there but does not decode,
    // decodeImage() can put its own reason here.
    std::string failure = "it cannot be read";
    const auto iconFile = readFile(iconPath);
    if (const auto icon = iconFile ? decodeImage(*iconFile, kMaxImageSide, &failure) : nullptr)
        host.graphics().setIcon(*icon);
    else
        reportError("Skipping ", iconPath.string(), ": ", failure);
    host.stage().add<BrenlowApp>();
    return host.run();
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    // Parsing has its own try block, so that a mistyped option ends with status 2 and a pointer to
    // --help, while a later exception ends with EXIT_FAILURE.
    try {
        options = Options::parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::cerr << "icecream: " << error.what() << " (see --help)\n";
        return kBadUsage;
    }

    try {
        if (options.wantsHelp) {
            std::cout << Options::kUsage;
            return EXIT_SUCCESS;
        }
        return play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "icecream: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
