#pragma once

#include <filesystem>

namespace pantry {

/// The folders where the game keeps things. They need not exist yet.
struct Paths {
    std::filesystem::path saves;
    std::filesystem::path configuration;
    std::filesystem::path state; ///< Logs and analytics.

    /// The user's XDG folders. Throws if the environment names neither them nor a home.
    static Paths standard();
    static Paths allIn(const std::filesystem::path& folder) { return {folder, folder, folder}; }
};

/// Where the running program lies, and "fonts/" with it.
std::filesystem::path programFolder();

} // namespace pantry
