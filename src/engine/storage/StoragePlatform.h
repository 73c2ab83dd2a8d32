#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace pantry::storagePlatform {

// Where the save folder's files finally live. On the desktop that is the disk, and a commit reaches it by itself; in a
// browser the folder is in the page's memory, and the browser's own storage (IndexedDB) keeps a copy of it.

/// Starts to make the folder ready, reading in what the browser kept of it. Nothing may open it before it is ready.
void open(const std::filesystem::path& folder);
bool isReady();
/// Makes what has been written in the folder durable. In a browser it is copied out after the call returns.
void keep();
/// Why the platform could not keep the folder, or read it in, since the last time this was asked. A line for the log.
std::optional<std::string> takeFailure();

} // namespace pantry::storagePlatform
