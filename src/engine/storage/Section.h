#pragma once

#include "engine/storage/KeyRule.h"
#include "engine/storage/SaveFile.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace pantry {

/// The values of the preference store or of one save file, and which of them the disk has yet to see.
class Section {
public:
    bool isEmpty() const { return values.empty(); }
    /// Null if the key is missing.
    const Json* find(std::string_view key) const;
    /// The same, after a value of another type has been rejected.
    const Json* find(std::string_view key, SavedType type);

    void set(std::string_view key, Json value);
    void remove(std::string_view key);
    void clear();

    /// Takes a value as it stands on the disk.
    void restore(const std::string& key, std::string_view text);
    void check(const KeyRule& rule);
    /// Warns, and forgets the value. The disk keeps it until the key is next written.
    void reject(std::string_view key, std::string_view reason);

    /// The keys set or removed since the last commit.
    std::set<std::string, std::less<>> changed;

private:
    std::map<std::string, Json, std::less<>> values;
};

} // namespace pantry
