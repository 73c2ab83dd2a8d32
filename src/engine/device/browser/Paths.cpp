#include "engine/device/Paths.h"

namespace pantry {

/// The page keeps everything in one folder, which the browser's own storage holds.
Paths Paths::standard() {
    return allIn("/pedal-pantry");
}

/// What the page was given to download, the fonts among it, lies at the top of its file system.
std::filesystem::path programFolder() {
    return "/";
}

} // namespace pantry
