/*
 * Loads the save into sections at the start, then sends their changed keys to the database as one
 * batch per commit. The constructor claims the folder, reads the database or else its backup, and
 * only then opens it for writing and renews the backup. An empty `folder` means that values live
 * in memory alone. After a failed write the keys stay marked, so a later commit sends them again.
 */
#include "engine/storage/Storage.h"

#include "engine/core/Log.h"
#include "engine/storage/Database.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Section.h"
#include "engine/storage/StoragePlatform.h"

namespace pantry {

namespace fs = std::filesystem;

namespace {

constexpr int framesBetweenRetries = 120;

bool isThere(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

/// Moves a database and its log to a name that no earlier one has.
void setAside(const fs::path& database) {
    std::string aside;
    // Stops at the first free name: "save.db.damaged-1", or "save.db.damaged-2" if that is taken.
    for (int number = 1; aside.empty() || isThere(aside); ++number)
        aside = fmt::format("{}.damaged-{}", database.string(), number);
    // The log moves along under the matching name, or it would lie beside a new database called
    // the same. The main file goes last.
    for (const char* ending : {"-wal", "-shm", ""})
        if (isThere(database.string() + ending))
            fs::rename(database.string() + ending, aside + ending);
}

} // namespace

// `file` uses `sections`, so that member must stay declared before `preferenceSection`.
Storage::Storage(fs::path saveFolder) : folder(std::move(saveFolder)), preferenceSection(&file(preferencesName)) {
    if (folder.empty())
        return;
    std::error_code reportedAtFirstWrite;
    fs::create_directories(folder, reportedAtFirstWrite);
    // Claimed before loading, because recovery renames files that another running game could have
    // open.
    lock = std::make_unique<FolderLock>(folder);
    if (lock->isHeldElsewhere())
        throw SaveInUse(fmt::format("The game is already running with the save in {}.", folder.string()));

    try {
        load();
    } catch (const std::exception& failure) {
        // Writing now would mix a new game into a save that may be sound.
        logWarning("Cannot open the save in {}: {}", folder.string(), failure.what());
        notices.emplace_back("Your save could not be opened. This visit will not be saved.");
        // From here on `commit` skips the disk, which leaves the files as they are.
        folder.clear();
        return;
    }
    openAndBackUp();
    storagePlatform::keep();
    heedPlatform();
}

Storage::~Storage() {
    // Whatever is saved while the world closes still gets into the last commit, which does not
    // wait for the retry count.
    closeWorld();
    commit();
}

void Storage::load() {
    if (!isThere(folder / databaseName))
        return;
    try {
        restoreFrom(folder / databaseName);
    } catch (const DatabaseError& error) {
        // Only damage calls for the backup. Other errors go up to the constructor, which gives up
        // writing for this visit.
        if (!error.isDamage)
            throw;
        logWarning("The save is damaged: {}", error.what());
        recover();
    }
}

void Storage::restoreFrom(const fs::path& path) {
    // `read` returns all of the rows before the first is restored, so a failure leaves no
    // half-loaded sections for the backup to mix with.
    for (const Database::Row& row : Database::read(path))
        file(row.section).restore(row.key, row.value.value_or(""));
}

void Storage::recover() {
    const fs::path backup = folder / backupName;
    try {
        restoreFrom(backup);
    } catch (const DatabaseError& error) {
        logWarning("The save has no usable backup: {}", error.what());
        setAside(backup);
        setAside(folder / databaseName);
        notices.emplace_back("Your save was damaged and has been set aside. A new game begins.");
        return;
    }
    const fs::path draft = folder / "save.restored.db";
    // The slow copy goes to a draft, so an interruption leaves the damaged save in its place and
    // never a partial one under its name. A draft left from before is overwritten.
    fs::copy_file(backup, draft, fs::copy_options::overwrite_existing);
    setAside(folder / databaseName);
    fs::rename(draft, folder / databaseName);
    notices.emplace_back("Your save was damaged. The copy from your last visit has been loaded.");
}

void Storage::openAndBackUp() {
    try {
        database = std::make_unique<Database>(folder / databaseName);
        // Copied before this visit writes anything, so the backup holds the save as it was loaded.
        database->copyTo(folder / backupName);
    } catch (const DatabaseError& error) {
        reportWriteFailure(error.what());
    }
}

Section& Storage::file(std::string_view name) {
    auto found = sections.find(name);
    // Sections are made on demand and never taken out of the map. Each has its own allocation, so
    // the references in `Prefs` and `SaveFile` stay valid as the map grows.
    if (found == sections.end())
        found = sections.emplace(name, std::make_unique<Section>()).first;
    return *found->second;
}

void Storage::checkPrefs(std::span<const KeyRule> rules) {
    for (const KeyRule& rule : rules)
        preferences().check(rule);
}

void Storage::checkFile(std::string_view name, std::span<const KeyRule> rules) {
    for (const KeyRule& rule : rules)
        file(name).check(rule);
}

std::optional<std::string> Storage::takeNotice() {
    if (notices.empty())
        return {};
    std::string oldest = std::move(notices.front());
    notices.erase(notices.begin());
    return oldest;
}

void Storage::endFrame() {
    heedPlatform();
    // After a failure the count is 120: that many frames count down, and the next one commits.
    if (framesUntilRetry > 0)
        --framesUntilRetry;
    else
        commit();
}

void Storage::commit() {
    if (!hasChanges())
        return;
    try {
        if (!folder.empty()) {
            writeChanges();
            storagePlatform::keep();
        }
        // Reached only if the write did not throw. Without a folder the marks are cleared as well,
        // so that they do not pile up.
        for (auto& [name, section] : sections)
            section->changed.clear();
    } catch (const DatabaseError& error) {
        reportWriteFailure(error.what());
    }
}

bool Storage::hasChanges() const {
    return std::ranges::any_of(sections, [](const auto& entry) { return !entry.second->changed.empty(); });
}

void Storage::writeChanges() {
    std::vector<Database::Row> rows;
    for (const auto& [name, section] : sections)
        for (const std::string& key : section->changed) {
            rows.push_back({name, key});
            // A key that is no longer in the section keeps an empty value, which deletes its row.
            // Invalid UTF-8 is replaced, since `dump` would otherwise throw an exception that
            // `commit` does not catch.
            if (const Json* value = section->find(key))
                rows.back().value = value->dump(-1, ' ', false, Json::error_handler_t::replace);
        }
    if (!database)
        database = std::make_unique<Database>(folder / databaseName);
    database->write(rows);
}

void Storage::heedPlatform() {
    const std::optional<std::string> failure = storagePlatform::takeFailure();
    // The flag is set only once there is a failure. `reportWriteFailure` shares it, so the player
    // hears of one or the other, once.
    if (!failure || std::exchange(toldOfWriteFailure, true))
        return;
    logWarning("Cannot keep the save in {}: {}", folder.string(), *failure);
    notices.emplace_back("Your progress cannot be saved: the browser's storage is full, refused or private. The game "
                         "will keep trying.");
}

void Storage::reportWriteFailure(std::string_view reason) {
    database.reset(); // One opened on a read-only disk would stay read-only.
    framesUntilRetry = framesBetweenRetries;
    if (std::exchange(toldOfWriteFailure, true))
        return;
    logWarning("Cannot write the save in {}: {}", folder.string(), reason);
    notices.emplace_back("Your progress cannot be saved: the disk is full or read-only. The game will keep trying.");
}

} // namespace pantry
