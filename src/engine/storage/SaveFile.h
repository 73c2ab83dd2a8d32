#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pantry {

class Section;

/// Include <nlohmann/json.hpp> in the source file that builds or reads one.
using Json = nlohmann::json;

/// One named file of the save: typed values and records under string keys.
/// A value that cannot be read gives a warning and then counts as missing.
class SaveFile {
public:
    static constexpr std::string_view defaultName = "default";

    explicit SaveFile(Section& section) : section(section) {}

    /// Whether it holds any key.
    bool exists() const;
    bool has(std::string_view key) const;
    /// Deletes the whole file.
    void erase();

    void saveInt(std::string_view key, int value);
    int loadInt(std::string_view key, int fallback = 0) const;

    void saveLong(std::string_view key, std::int64_t value);
    std::int64_t loadLong(std::string_view key, std::int64_t fallback = 0) const;

    void saveFloat(std::string_view key, float value);
    float loadFloat(std::string_view key, float fallback = 0) const;

    void saveString(std::string_view key, std::string_view value);
    std::string loadString(std::string_view key, std::string_view fallback = {}) const;

    void saveJson(std::string_view key, const Json& value);
    /// False if the key is missing or `read` throws. Let `read` fill a temporary, and keep that only at its end.
    bool loadJson(std::string_view key, const std::function<void(const Json&)>& read) const;

private:
    Section& section;
};

/// Needs a living `Storage`, which commits each frame's writes.
SaveFile saveFile(std::string_view name = SaveFile::defaultName);

} // namespace pantry
