/*
 * Finds the user's folders from the environment and the program's own folder from Linux's `/proc`.
 */
#include "engine/device/Paths.h"

#include <cstdlib>

namespace pantry {
namespace {

std::filesystem::path userFolder(const char* variable, const char* underHome) {
    // A relative or empty value counts as unset, and the folder under HOME is used.
    if (const char* chosen = std::getenv(variable); chosen && chosen[0] == '/')
        return std::filesystem::path(chosen) / "pedal-pantry";
    if (const char* home = std::getenv("HOME"); home && home[0])
        return std::filesystem::path(home) / underHome / "pedal-pantry";
    throw std::runtime_error("there is no home folder to save in; name one with --save-dir");
}

} // namespace

Paths Paths::standard() {
    return {userFolder("XDG_DATA_HOME", ".local/share"), userFolder("XDG_CONFIG_HOME", ".config"),
            userFolder("XDG_STATE_HOME", ".local/state")};
}

std::filesystem::path programFolder() {
    // Reads the link to the executable itself, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace pantry
