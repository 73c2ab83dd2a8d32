#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pantry {

class Section;

/// The preference store: small flags, counters and settings. Reads come from memory and suit any frame.
/// A value of the wrong type gives a warning and then counts as missing.
class Prefs {
public:
    explicit Prefs(Section& section) : section(section) {}

    bool has(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::int64_t getLong(std::string_view key, std::int64_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setLong(std::string_view key, std::int64_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);
    void clear();

private:
    Section& section;
};

/// Needs a living `Storage`, which commits each frame's writes.
Prefs prefs();

} // namespace pantry
