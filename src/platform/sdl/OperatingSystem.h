#pragma once

#include <filesystem>
#include <string>

/// The few things that the standard library cannot ask of the machine.
namespace brenlow::os {

/// The folder that the running program lies in.
std::filesystem::path applicationFolder();
/// Where an app keeps the user's files.
std::filesystem::path dataFolder(const std::string& applicationId);
/// Makes freed pictures go back to the system, instead of leaving holes in the heap.
void releaseLargeBlocksWhenFreed();
bool syncToDisk(const std::filesystem::path& file);
/// Hands an address to the desktop as one argument of a program, without a shell and without waiting.
void openAddress(const std::string& address);

} // namespace brenlow::os
