/*
 * Reads the command line into a Study and a choice of studies, then runs those from one table.
 * Arguments that make no sense print the usage and end with status 2; an exception from a study
 * goes to stderr and ends with status 1.
 */
#include "balance/Study.h"
#include "platform/core/Files.h"

#include <cstdio>
#include <span>

namespace {

using namespace brenlow;

constexpr char kUsage[] =
    "Usage: balance [--seeds N] [--jobs N] [--settings FILE] [--only NAME,...] [seasons] [levers] [places] "
    "[pairs]\n"
    "Plays scripted games and prints what came of them. With no study named, all run. The seeds are shared\n"
    "among that many processes. With --only, the pairs study weighs only the purchases and places named.\n";

using Measure = void (*)(const Study&);
// The studies run in this order, whatever order the arguments name them in.
constexpr std::pair<std::string_view, Measure> kStudies[] = {
    {"seasons", studySeasons}, {"levers", studyLevers}, {"places", studyPlaces}, {"pairs", studyPairs}};

/// The names of a comma-separated list.
std::vector<std::string> splitNames(std::string_view list) {
    std::vector<std::string> names;
    // The <= also takes what follows a final comma: "a,b" gives two names, "a," gives "a" and an
    // empty one, and an empty list gives one empty name.
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        names.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

/// False for arguments that make no sense.
bool readArguments(std::span<char*> arguments, Study& study, std::vector<Measure>& chosen) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // An option that comes last has no value, matches no branch and is refused.
        const bool hasValue = i + 1 < arguments.size();
        const auto named = std::ranges::find(kStudies, argument, [](auto entry) { return entry.first; });
        if (named != std::end(kStudies))
            chosen.push_back(named->second);
        else if (argument == "--seeds" && hasValue)
            study.seeds = std::atoi(arguments[++i]);
        else if (argument == "--jobs" && hasValue)
            study.jobs = std::atoi(arguments[++i]);
        else if (argument == "--only" && hasValue)
            study.only = splitNames(arguments[++i]);
        else if (argument == "--settings" && hasValue)
            study.settings = readFile(arguments[++i]).value_or("");
        else
            return false;
    }
    // atoi() turns text into 0, so a seed count that is no number is refused here, as is a
    // settings file that could not be read. The jobs need no check, since measureSeeds() raises
    // them to at least 1.
    return study.seeds > 0 && !study.settings.empty();
}

} // namespace

int main(int argc, char** argv) {
    Study study;
    std::vector<Measure> chosen;
    if (!readArguments({argv + 1, argv + argc}, study, chosen)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    try {
        // Going through the table rather than the choice runs a study once even if it was named
        // twice.
        for (const auto& [name, measure] : kStudies)
            if (chosen.empty() || std::ranges::count(chosen, measure) > 0)
                measure(study);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
