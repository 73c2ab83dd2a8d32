#include "engine/storage/StoragePlatform.h"

namespace pantry::storagePlatform {

void open(const std::filesystem::path&) {}

bool isReady() {
    return true;
}

/// A commit in the write-ahead log is on the disk already, as far as a kill of the game is concerned.
void keep() {}

std::optional<std::string> takeFailure() {
    return std::nullopt;
}

} // namespace pantry::storagePlatform
