#pragma once

#include "engine/storage/KeyRule.h"

#include <span>
#include <vector>

namespace pantry {

/// The keys of one save file.
struct SavedFileKeys {
    std::string_view file;
    std::vector<KeyRule> rules;
};

/// Every key that the game saves, and what it may hold. A record's fields are checked by whoever loads it.
std::span<const KeyRule> preferenceKeys();
std::span<const SavedFileKeys> saveFileKeys();

/// Makes each saved value of the wrong type or out of range read as missing. Run once, when the save has been opened.
void checkSavedKeys();

} // namespace pantry
