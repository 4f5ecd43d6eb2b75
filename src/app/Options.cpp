/*
 * Reads the command line word by word into Options and checks window sizes on the way. Anything it
 * cannot accept ends the parsing with an exception whose text is ready to print.
 */
#include "app/Options.h"

#include "platform/core/Text.h"

#include <charconv>
#include <stdexcept>

namespace brenlow {

// The default size is repeated from ScreenSize, so the two must change together.
const char* const Options::kUsage = R"(Brenlow Ice Cream

Usage: icecream [options]
  --size WxH          the window's size in pixels, no taller than wide (default 1136x640)
  --fullscreen        fill the display
  --deployment FILE   addresses and keys, as one JSON object
  --verbose           print the debug console
  --help              print this and leave
)";

ScreenSize ScreenSize::parse(std::string_view text) {
    static constexpr int kShortestSide = 160;
    static constexpr int kLongestSide = 8192;
    const auto side = [text](std::string_view digits) {
        int pixels = 0;
        const char* end = digits.data() + digits.size();
        // Parsing must use up the whole text, which refuses "640px". Empty or overflowing digits
        // leave pixels at 0, and the lower bound then refuses them.
        if (std::from_chars(digits.data(), end, pixels).ptr != end || pixels < kShortestSide ||
            pixels > kLongestSide)
            throw std::invalid_argument(concat("\"", text,
                                               "\" is not a size such as 1136x640, with sides from ",
                                               kShortestSide, " to ", kLongestSide));
        return pixels;
    };
    // For "1136x640" the cross is at 4, giving "1136" and "640". Without an "x" the second part is
    // empty, and side() throws.
    const std::size_t cross = std::min(text.find('x'), text.size());
    return {side(text.substr(0, cross)), side(text.substr(std::min(cross + 1, text.size())))};
}

namespace {

/// The game is landscape only: a window taller than wide would show it as a strip between two wide bands.
ScreenSize landscape(std::string_view text) {
    const ScreenSize size = ScreenSize::parse(text);
    if (size.width < size.height)
        throw std::invalid_argument(concat("a window of ", text,
                                           " is taller than wide, and the game is landscape only: try ",
                                           size.height, "x", size.width));
    return size;
}

} // namespace

Options Options::parse(std::span<const std::string> words) {
    Options options;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Steps the loop's own iterator on to the value, so the loop does not read it as an
        // option. The next word is taken as it stands, even if it begins with dashes.
        const auto value = [&]() -> const std::string& {
            if (word + 1 == words.end())
                throw std::invalid_argument(*word + " needs a value");
            return *++word;
        };
        if (*word == "--size")
            options.size = landscape(value());
        else if (*word == "--fullscreen")
            options.isFullscreen = true;
        else if (*word == "--deployment")
            options.deploymentFile = value();
        else if (*word == "--verbose")
            options.isVerbose = true;
        else if (*word == "--help")
            options.wantsHelp = true;
        else
            throw std::invalid_argument(concat("unknown option \"", *word, "\""));
    }
    return options;
}

} // namespace brenlow
