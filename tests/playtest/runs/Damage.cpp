/*
 * Damages a save in many ways and checks that the game still starts and loses no more than it
 * must. The database file is spoilt as a whole first, and the game has to fall back on its copy.
 * Then the sound rows are read once, and for each declared key the save is rebuilt from them with
 * one bad value, the game is launched, and its warnings are counted. Records are also taken apart,
 * so that their fields are spoilt one at a time. The game must be shut whenever the file is
 * written, which is why each trial ends by quitting.
 */
#include "playtest/runs/Damage.h"

#include "engine/storage/Database.h"
#include "game/state/SaveSystem.h"
#include "game/state/SavedKeys.h"
#include "playtest/Shopkeeping.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace pantry {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<Database::Row>;

fs::path databaseOf(const Player& player) {
    return player.launchOptions.paths.saves / Storage::databaseName;
}

void damageDatabase(Player& player) {
    const fs::path file = databaseOf(player);
    // A default fstream opens for reading and writing without truncating, so the scribbles
    // overwrite bytes in place and the file keeps its other contents. Each stream is a temporary
    // that closes at the end of its statement, before the game is switched on.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"empty the database", [&] { fs::resize_file(file, 0); }},
        {"cut the database short", [&] { fs::resize_file(file, fs::file_size(file) / 2); }},
        {"scribble on its header", [&] { std::fstream(file) << std::string(40, 'x'); }},
        {"scribble on its table", [&] { std::fstream(file).seekp(4096) << std::string(600, '\xEE'); }},
    };
    launchIntoShop(player);
    // Measured once, before any damage. All four rounds are compared with these figures, so a loss
    // in one round also shows in the next.
    const float cash = SaveSystem::Cash();
    const int stock = unitsInStock();
    for (int count = 1; const auto& [name, damage] : damages) {
        player.step(name);
        player.quit();
        damage();
        player.switchOn();
        player.waitFor("SaveTrouble");
        player.expect(player.reads("Your save was damaged"), "the player is told");
        player.shot("damaged-save");
        player.tap("DismissSaveNotice");
        player.goToShop();
        player.wait(2);
        player.expect(SaveSystem::Cash() == cash && unitsInStock() == stock, "the copy is used");
        // The number rises with each round, from damaged-1 to damaged-4, so a damaged file must be
        // set aside under a new name and not replace the one before.
        player.expect(fs::exists(fmt::format("{}.damaged-{}", file.string(), count++)), "the damaged one is kept");
    }
    player.quit();
}

/// The same record with every number in it made absurd.
Json inflated(Json record) {
    // Works on its own copy and goes down through lists and objects, leaving text, booleans and
    // nulls alone: [4, "a"] becomes [-1e30, "a"].
    if (record.is_number())
        return -1e30;
    if (record.is_structured())
        for (Json& part : record)
            part = inflated(part);
    return record;
}

// Scalars get a text and the whole numbers just outside their range: limits of 0 and 100 give 101
// and -1. The sound value is parsed for records alone, so it may be empty for the other types.
std::vector<std::string> badValuesFor(const KeyRule& rule, const std::string& soundValue) {
    switch (rule.type) {
    case SavedType::Text: return {"7"};
    case SavedType::Record: return {"7", "[[null]]", inflated(Json::parse(soundValue)).dump()};
    default: return {"\"many\"", fmt::format("{}", long(rule.highest) + 1), fmt::format("{}", long(rule.lowest) - 1)};
    }
}

/// Writes the sound save with one value replaced.
void saveWith(const Player& player, const Rows& sound, const Database::Row& bad) {
    // The rows now in the database go first with their values cleared, so that nothing from the
    // previous trial stays behind. The sound rows follow, and the bad one comes last because it
    // has to win over the sound row of the same key. This relies on write taking the rows in
    // order.
    Rows rows = Database::read(databaseOf(player));
    for (Database::Row& row : rows)
        row.value.reset();
    rows.insert(rows.end(), sound.begin(), sound.end());
    rows.push_back(bad);
    Database(databaseOf(player)).write(rows);
}

void tryValue(Player& player, const Rows& sound, const Database::Row& bad) {
    player.step(fmt::format("save {:.20} under \"{}\"", *bad.value, bad.key));
    saveWith(player, sound, bad);
    // Created after the save is written and just before the launch, so the counts belong to this
    // start of the game.
    const LogRecorder warnings(LogLevel::Warning);
    launchIntoShop(player);
    player.expect(warnings.count(fmt::format("\"{}\"", bad.key)) > 0, "a warning names the key");
    player.expect(warnings.count("Ignoring") <= 1, "the rest is kept");
    player.quit();
}

/// The fields of a record, however deep. The first element of a list stands for the rest.
void listFields(const Json& value, const Json::json_pointer& path, std::vector<Json::json_pointer>& fields) {
    // The path is empty for the record itself, which is therefore not listed. For [{"units": 4,
    // "position": [-2, 0.2]}] the result holds /0, /0/units, /0/position and /0/position/0. An
    // empty list is named but not entered.
    if (!path.empty())
        fields.push_back(path);
    if (value.is_array() && !value.empty())
        listFields(value[0], path / 0, fields);
    else if (value.is_object())
        for (const auto& [name, field] : value.items())
            listFields(field, path / name, fields);
}

// A number is tried as text, as a large value that still fits 32 bits, as a negative, and as one
// beyond the range of a float. Anything else gets one value of the wrong type and a second that is
// odd or empty: a text becomes 7 and then "?", an object 7 and then an empty list.
std::vector<Json> nonsenseFor(const Json& value) {
    if (value.is_number())
        return {"many", 2'000'000'000, -1, 1e300};
    return {value.is_boolean() ? Json("yes") : Json(7), value.is_string() ? Json("?") : Json::array()};
}

/// A record may be dropped, or read around its fault, but never cost the player anything else.
void damageFields(Player& player, const Rows& sound, const Database::Row& row) {
    const Json record = Json::parse(*row.value);
    std::vector<Json::json_pointer> fields;
    listFields(record, Json::json_pointer(), fields);
    for (const Json::json_pointer& field : fields) {
        for (const Json& nonsense : nonsenseFor(record[field])) {
            player.step(fmt::format("save {} under \"{}{}\"", nonsense.dump(), row.key, field.to_string()));
            // A fresh copy for each trial keeps the faults from adding up.
            Json spoilt = record;
            spoilt[field] = nonsense;
            saveWith(player, sound, {row.section, row.key, spoilt.dump()});

            const LogRecorder warnings(LogLevel::Warning);
            launchIntoShop(player);
            // Unlike in tryValue, no warning is demanded, since some nonsense may be acceptable in
            // its field. But ignored values may not outnumber the warnings that name this key: if
            // a second key were dropped as well, 2 against 1 would fail.
            player.expect(warnings.count("Ignoring") <= warnings.count(row.key), "the rest is kept");
            player.quit();
        }
    }
}

void damageValues(Player& player, const Rows& sound, std::string_view section, std::span<const KeyRule> rules) {
    for (const KeyRule& rule : rules) {
        // Without a star, find returns npos and the stem is the whole key, which must then match
        // exactly. With one, as in Shelf_*, the stem Shelf_ matches the first row that begins with
        // it, and that row is tried for the whole pattern.
        const std::string_view stem = rule.key.substr(0, rule.key.find('*'));
        const auto saved = std::ranges::find_if(sound, [&](const Database::Row& row) {
            return row.section == section && (stem == rule.key ? row.key == stem : row.key.starts_with(stem));
        });
        // A record has to be in the save, because its bad values are made from the sound one.
        // Other types can do without a saved row: one is put together below from the section and
        // the stem.
        player.expect(saved != sound.end() || rule.type != SavedType::Record,
                      fmt::format("the save holds {}", rule.key));
        const Database::Row row =
            saved != sound.end() ? *saved : Database::Row{std::string(section), std::string(stem), ""};
        for (const std::string& value : badValuesFor(rule, *row.value))
            tryValue(player, sound, {row.section, row.key, value});
        if (rule.type == SavedType::Record)
            damageFields(player, sound, row);
    }
}

// Preferences have a single list of rules, while other rows must match both the file's name and
// one of its rules. A section that is in neither list counts as undeclared.
bool isDeclared(const Database::Row& row) {
    const auto covers = [&](const KeyRule& rule) { return rule.covers(row.key); };
    if (row.section == Storage::preferencesName)
        return std::ranges::any_of(preferenceKeys(), covers);
    return std::ranges::any_of(saveFileKeys(), [&](const SavedFileKeys& keys) {
        return keys.file == row.section && std::ranges::any_of(keys.rules, covers);
    });
}

} // namespace

void playDamagedSaves(Player& player) {
    damageDatabase(player);

    // A basket is only read while its shopper is in the queue.
    // So are a box that was picked up before and units that had left the shelves, when there are any.
    player.prepareSave([] {
        prefs().setInt("CounterCustomer", 1);
        saveFile().saveJson("LooseBoxes", Json::array({{{"product", 1}, {"units", 4}, {"position", {-2, 0.2, 3}}}}));
        saveFile().saveJson("UnitsAway", Json::array({1, 2}));
    });
    // Read after prepareSave, so the added records are among the rows, and not read again, so
    // every trial starts from the same state.
    const Rows sound = Database::read(databaseOf(player));
    // The trials below go by the declared rules, so a saved key that no rule covers would
    // otherwise be passed over in silence.
    for (const Database::Row& row : sound)
        player.expect(isDeclared(row), fmt::format("\"{}\" is among the saved keys", row.key));

    damageValues(player, sound, Storage::preferencesName, preferenceKeys());
    for (const auto& [file, rules] : saveFileKeys())
        damageValues(player, sound, file, rules);
}

} // namespace pantry
