#pragma once

#include "engine/core/Service.h"
#include "engine/core/System.h"
#include "engine/storage/KeyRule.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace pantry {

class Database;
class FolderLock;
class Section;

/// Another copy of the game is using the save. `what()` is a line for the player.
struct SaveInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Everything that is saved: `prefs()` and each `saveFile()`. It is read once at the start, and the writes of a frame
/// reach the disk together or not at all.
class Storage final : public System, public Service<Storage> {
public:
    /// Opens the save in a folder, which is made if need be. With no folder, nothing outlives this object.
    /// Throws `SaveInUse`, and nothing else: whatever else is wrong, the game can be played.
    explicit Storage(std::filesystem::path folder = {});
    ~Storage() override;

    /// Drops each value that breaks its rule, with a warning, so that it reads as missing.
    void checkPrefs(std::span<const KeyRule> rules);
    void checkFile(std::string_view name, std::span<const KeyRule> rules);

    /// The oldest thing that the player has yet to be told, such as that the disk is full.
    std::optional<std::string> takeNotice();

    /// Writes now what `endFrame` would, as when the application is sent to the background.
    void commit();
    void endFrame() override;

    Section& preferences() { return *preferenceSection; }
    Section& file(std::string_view name);

    static constexpr const char* preferencesName = "preferences"; ///< No save file may have this name.
    static constexpr const char* databaseName = "save.db";
    static constexpr const char* backupName = "save.backup.db";

private:
    void load();
    void restoreFrom(const std::filesystem::path& path);
    void recover();
    void openAndBackUp();
    bool hasChanges() const;
    void writeChanges();
    void reportWriteFailure(std::string_view reason);
    /// What the platform could not keep: a browser may refuse its storage to the page, or run out of it.
    void heedPlatform();

    std::filesystem::path folder; ///< Empty when nothing is to be written.
    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<Database> database;
    std::map<std::string, std::unique_ptr<Section>, std::less<>> sections;
    Section* preferenceSection = nullptr;
    std::vector<std::string> notices;
    int framesUntilRetry = 0;
    bool toldOfWriteFailure = false;
};

inline Storage& storage() {
    return Storage::current();
}

} // namespace pantry
