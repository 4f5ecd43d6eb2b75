/*
 * Runs outside programs through the shell and moves bytes to and from files, in a folder that
 * lives as long as its object.
 */
#include "bake/sound/Workshop.h"

#include <fstream>
#include <sstream>

namespace brenlow {

namespace fs = std::filesystem;

namespace {

// A single quote cannot stand inside single quotes, so each one closes them, adds an escaped quote
// and opens them again.
std::string quotedForShell(const std::string& word) {
    std::string quoted = "'";
    for (const char letter : word)
        quoted += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    return quoted + "' ";
}

} // namespace

Workshop::Workshop(fs::path folder) : _folder(std::move(folder)) {
    fs::create_directories(_folder);
}

// Takes everything in the folder, even what was there before. Errors are dropped, as a destructor
// must not throw.
Workshop::~Workshop() {
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
}

// Each run overwrites the same log, so runs in one workshop must not overlap.
std::string Workshop::run(const std::vector<std::string>& command) const {
    const std::string log = path("output.log");
    std::string line;
    for (const std::string& word : command)
        line += quotedForShell(word);
    const bool hasFailed = std::system((line + "</dev/null >" + quotedForShell(log) + "2>&1").c_str()) != 0;
    if (hasFailed)
        throw std::runtime_error(command.front() + " failed: " + readBytes(log));
    return readBytes(log);
}

std::string readBytes(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    return (std::ostringstream() << stream.rdbuf()).str();
}

void writeBytes(const fs::path& file, std::string_view bytes) {
    // The flush brings out a failed write, such as on a full disk, before the stream is tested.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace brenlow
