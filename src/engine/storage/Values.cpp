// The two typed faces of a section: the preference store and a save file.
#include "engine/storage/Prefs.h"
#include "engine/storage/Section.h"
#include "engine/storage/Storage.h"

namespace pantry {

namespace {

// These readers serve both faces. They take a mutable section because a value of the wrong type is
// erased: the first read warns, and later ones quietly get the fallback.
int readInt(Section& section, std::string_view key, int fallback) {
    const Json* value = section.find(key, SavedType::Int);
    return value ? value->get<int>() : fallback;
}

// Accepts what was saved as an int, too. The reverse can lose data: reading 3000000000 as an int
// rejects it, and a later read as a long finds nothing.
std::int64_t readLong(Section& section, std::string_view key, std::int64_t fallback) {
    const Json* value = section.find(key, SavedType::Long);
    return value ? value->get<std::int64_t>() : fallback;
}

// Whole numbers are accepted, but a float rounds large ones: 16777217 comes back as 16777216.
float readFloat(Section& section, std::string_view key, float fallback) {
    const Json* value = section.find(key, SavedType::Float);
    return value ? value->get<float>() : fallback;
}

std::string readText(Section& section, std::string_view key, std::string_view fallback) {
    const Json* value = section.find(key, SavedType::Text);
    return value ? value->get<std::string>() : std::string(fallback);
}

} // namespace

// The result is a light handle that refers to a section owned by `Storage`, and it must not
// outlive that.
Prefs prefs() {
    return Prefs(storage().preferences());
}

bool Prefs::has(std::string_view key) const {
    // Looks at presence alone, so a key that holds text counts here although `getInt` would return
    // its fallback.
    return section.find(key) != nullptr;
}

int Prefs::getInt(std::string_view key, int fallback) const {
    // The section is held by reference, so even this const method can drop a value of the wrong
    // type.
    return readInt(section, key, fallback);
}

std::int64_t Prefs::getLong(std::string_view key, std::int64_t fallback) const {
    return readLong(section, key, fallback);
}

float Prefs::getFloat(std::string_view key, float fallback) const {
    return readFloat(section, key, fallback);
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
    return readText(section, key, fallback);
}

void Prefs::setInt(std::string_view key, int value) {
    section.set(key, value);
}

void Prefs::setLong(std::string_view key, std::int64_t value) {
    section.set(key, value);
}

void Prefs::setFloat(std::string_view key, float value) {
    // Widened to a double, which holds each float exactly, so the same float is read back.
    // `Section::set` refuses NaN and infinity.
    section.set(key, value);
}

void Prefs::setString(std::string_view key, std::string_view value) {
    section.set(key, value);
}

void Prefs::remove(std::string_view key) {
    section.remove(key);
}

void Prefs::clear() {
    section.clear();
}

SaveFile saveFile(std::string_view name) {
    // A new name gets an empty section, which writes nothing until a key is set.
    return SaveFile(storage().file(name));
}

bool SaveFile::exists() const {
    return !section.isEmpty();
}

bool SaveFile::has(std::string_view key) const {
    return section.find(key) != nullptr;
}

void SaveFile::erase() {
    // Marks each key as removed, so the next commit deletes their rows. The section itself
    // remains, and this handle can save again.
    section.clear();
}

void SaveFile::saveInt(std::string_view key, int value) {
    section.set(key, value);
}

int SaveFile::loadInt(std::string_view key, int fallback) const {
    return readInt(section, key, fallback);
}

void SaveFile::saveLong(std::string_view key, std::int64_t value) {
    section.set(key, value);
}

std::int64_t SaveFile::loadLong(std::string_view key, std::int64_t fallback) const {
    return readLong(section, key, fallback);
}

void SaveFile::saveFloat(std::string_view key, float value) {
    section.set(key, value);
}

float SaveFile::loadFloat(std::string_view key, float fallback) const {
    return readFloat(section, key, fallback);
}

void SaveFile::saveString(std::string_view key, std::string_view value) {
    section.set(key, value);
}

std::string SaveFile::loadString(std::string_view key, std::string_view fallback) const {
    return readText(section, key, fallback);
}

void SaveFile::saveJson(std::string_view key, const Json& value) {
    section.set(key, value);
}

bool SaveFile::loadJson(std::string_view key, const std::function<void(const Json&)>& read) const {
    // No type is asked for, so plain values reach `read` as well as records; it has to throw if
    // the shape does not suit it.
    const Json* value = section.find(key);
    if (!value)
        return false;
    try {
        read(Json(*value)); // A copy, so that the reader may save under the same key.
        return true;
    } catch (const std::exception& failure) {
        // The value is forgotten, so another load returns false without calling `read`.
        section.reject(key, failure.what());
        return false;
    }
}

} // namespace pantry
