/*
 * Passes the storage calls on to JavaScript functions and turns their C string into an optional
 * text.
 */
#include "engine/storage/StoragePlatform.h"

#include <cstdlib>
#include <memory>

// In StoragePlatform.js.
extern "C" {
void pantryMountSave(const char* folder);
bool pantryIsSaveReady();
void pantryKeepSave();
char* pantryTakeSaveFailure();
}

namespace pantry::storagePlatform {

void open(const std::filesystem::path& folder) {
    pantryMountSave(folder.c_str());
}

bool isReady() {
    return pantryIsSaveReady();
}

void keep() {
    pantryKeepSave();
}

std::optional<std::string> takeFailure() {
    // The caller owns the returned text, so it is freed on both paths once the copy is made. Null
    // means no failure.
    const std::unique_ptr<char, decltype(&std::free)> text(pantryTakeSaveFailure(), std::free);
    if (!text)
        return std::nullopt;
    return std::string(text.get());
}

} // namespace pantry::storagePlatform
