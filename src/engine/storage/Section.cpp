/*
 * Keeps JSON values by key in memory and records in `changed` which keys still have to be written.
 * `set`, `remove` and `clear` mark keys; `restore` does not, since its text came from the disk.
 * Typed reads and `check` drop unfit values through `reject`, again without a mark.
 */
#include "engine/storage/Section.h"

#include "engine/core/Log.h"

namespace pantry {

namespace {

bool isWithin(const Json& value, double lowest, double highest) {
    return value.get<double>() >= lowest && value.get<double>() <= highest;
}

template <class Number>
bool fitsIn(const Json& value) {
    // For floats `min()` is the smallest positive value, so the lower end has to be `lowest()`.
    return isWithin(value, std::numeric_limits<Number>::lowest(), std::numeric_limits<Number>::max());
}

bool hasType(const Json& value, SavedType type) {
    switch (type) {
    case SavedType::Int: return value.is_number_integer() && fitsIn<int>(value);
    case SavedType::Long:
        // Parsed numbers of zero or more are stored unsigned, so just those can exceed the limit;
        // 3000000000 passes here but not as `Int`.
        return value.is_number_integer() &&
               (!value.is_number_unsigned() || value.get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max());
    case SavedType::Float: return value.is_number() && fitsIn<float>(value);
    case SavedType::Text: return value.is_string();
    case SavedType::Record: return value.is_structured();
    }
    return false;
}

} // namespace

const Json* Section::find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

const Json* Section::find(std::string_view key, SavedType type) {
    const Json* value = find(key);
    if (!value || hasType(*value, type))
        return value;
    reject(key, "it has the wrong type");
    return nullptr;
}

void Section::set(std::string_view key, Json value) {
    // JSON has no form for NaN or infinity. The earlier value, if there is one, stays.
    if (value.is_number_float() && !std::isfinite(value.get<double>())) {
        logWarning("Not saving \"{}\": it is not a number.", key);
        return;
    }
    // The types are compared too, because 1 and 1.0 are equal as JSON numbers, yet 1.0 would not
    // read back as an `Int`.
    if (const Json* old = find(key); old && old->type() == value.type() && *old == value)
        return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

void Section::remove(std::string_view key) {
    if (values.erase(std::string(key)) > 0)
        changed.emplace(key);
}

void Section::clear() {
    for (const auto& [key, value] : values)
        changed.insert(key);
    values.clear();
}

void Section::restore(const std::string& key, std::string_view text) {
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded())
        reject(key, "it cannot be read");
    else
        values[key] = std::move(value);
}

void Section::check(const KeyRule& rule) {
    // Collected first, because a rejection erases from the map that the loop walks.
    std::vector<std::string> keys;
    for (const auto& [key, value] : values)
        if (rule.covers(key))
            keys.push_back(key);

    for (const std::string& key : keys) {
        const Json* value = find(key, rule.type);
        if (value && value->is_number() && !isWithin(*value, rule.lowest, rule.highest))
            reject(key, "it is out of range");
    }
}

void Section::reject(std::string_view key, std::string_view reason) {
    logWarning("Ignoring the saved value \"{}\": {}.", key, reason);
    // Pointers that `find` gave for this key dangle from here on.
    values.erase(std::string(key));
}

} // namespace pantry
