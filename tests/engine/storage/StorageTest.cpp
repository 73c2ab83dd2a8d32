/*
 * Puts preferences and save files through relaunches, kills, damage and a full disk, and checks
 * what is read back. The fixture opens a Storage in a temporary folder, and relaunch closes and
 * reopens it as a new start of the game would. Values must reach the disk as frames run, or at the
 * latest when the Storage is closed. After trouble, takeNotice answers true once and is then
 * cleared.
 */
#include "engine/storage/Storage.h"

#include "engine/storage/Database.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "support/WorldTest.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

namespace pantry {
namespace {

namespace fs = std::filesystem;

/// While it lives no file can be written, as on a full disk.
class FullDisk {
public:
    // Growing a file past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write merely fails with an error.
    FullDisk() : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        // Only the soft limit is lowered. The hard one stays, so that the destructor can raise the
        // soft limit again without privileges.
        const rlimit none{0, oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    void (*oldHandler)(int);
    rlimit oldLimit{};
};

class StorageTest : public WorldTest {
protected:
    void SetUp() override { relaunch(); }
    void TearDown() override {
        save.reset();
        fs::remove_all(folder);
    }

    void relaunch() {
        // The old Storage goes first, since a folder already in use is refused.
        save.reset();
        save.emplace(folder);
    }

    // The process id keeps runs at the same time apart. The space and the question mark make it a
    // path that would need escaping in a URI.
    const fs::path folder = fs::temp_directory_path() / fmt::format("pantry storage?{}", getpid());
    const fs::path database = folder / Storage::databaseName;
    std::optional<Storage> save;
    LogRecorder warnings{LogLevel::Warning};
};

TEST_F(StorageTest, ValuesAndRemovalsOutliveARelaunch) {
    prefs().setInt("count", -3);
    prefs().setFloat("speed", 0.1f);
    prefs().setString("name", "Zoë \"Z\"");
    prefs().setInt("gone", 1);
    saveFile().saveJson("count", {1, 2});
    saveFile().saveLong("cents", 100'000'000'000'01);
    saveFile("other").saveInt("step", 4);
    runFrames();
    prefs().remove("gone");
    // NAN must not replace the stored value: 0.1 is still expected after the relaunch.
    prefs().setFloat("speed", NAN);
    saveFile("other").erase();
    relaunch();

    EXPECT_EQ(prefs().getInt("count"), -3);
    EXPECT_EQ(prefs().getFloat("speed"), 0.1f);
    EXPECT_EQ(prefs().getString("name"), "Zoë \"Z\"");
    EXPECT_EQ(prefs().getInt("gone", 7), 7);
    EXPECT_TRUE(saveFile().loadJson("count", [](const Json& list) { EXPECT_EQ(list, Json({1, 2})); }));
    EXPECT_EQ(saveFile().loadLong("cents"), 100'000'000'000'01);
    EXPECT_FALSE(saveFile("other").exists());
    EXPECT_FALSE(save->takeNotice());
}

TEST_F(StorageTest, AKillLeavesTheEndOfAWholeFrame) {
    for (int round = 0; round < 5; ++round) {
        // Closed before the fork, so that the child can open the folder, which only one Storage
        // may hold at a time.
        save.reset();
        const pid_t child = fork();
        if (child == 0) {
            relaunch();
            for (int frame = 0;; ++frame) {
                // Each frame adds one to parcels and takes one from cash, so the two cancel out
                // after a whole frame and differ within one. The alarm is set between the two
                // changes, once 20 frames are complete, which is why every round must add at least
                // 20.
                prefs().setInt("parcels", prefs().getInt("parcels") + 1);
                if (frame == 20)
                    ualarm(300 + 170 * round, 0); // Its signal ends the process wherever it stands.
                saveFile().saveInt("cash", saveFile().loadInt("cash") - 1);
                runFrames();
            }
        }
        waitpid(child, nullptr, 0);
        relaunch();
        EXPECT_GE(prefs().getInt("parcels"), 20 * (round + 1));
        EXPECT_EQ(prefs().getInt("parcels"), -saveFile().loadInt("cash"));
        EXPECT_FALSE(save->takeNotice());
    }
}

TEST_F(StorageTest, ADamagedDatabaseIsSetAsideForTheCopyOfTheLastStart) {
    const std::function<void()> damages[] = {
        [&] { fs::resize_file(database, 0); },
        [&] { fs::resize_file(database, 5000); },
        [&] { std::ofstream(database) << "not a database, though long enough to pass for the header of one"; },
        [&] { std::fstream(database).seekp(4096) << std::string(64, '\xff'); },
    };
    prefs().setInt("day", 1);
    relaunch();
    for (int count = 1; const auto& damage : damages) {
        prefs().setInt("day", 2);
        // Day 1 was on disk at the last start and so is in the copy; day 2, written since, is lost
        // with the damaged file.
        save.reset();
        damage();
        relaunch();
        EXPECT_EQ(prefs().getInt("day"), 1);
        EXPECT_TRUE(save->takeNotice());
        EXPECT_TRUE(fs::exists(fmt::format("{}.damaged-{}", database.string(), count++)));
    }
    relaunch();
    EXPECT_EQ(prefs().getInt("day"), 1);
    EXPECT_FALSE(save->takeNotice());
}

TEST_F(StorageTest, WithTheCopyDamagedTooANewGameIsSaved) {
    save.reset();
    fs::resize_file(database, 100);
    fs::resize_file(folder / Storage::backupName, 100);
    relaunch();
    EXPECT_TRUE(save->takeNotice());
    prefs().setInt("day", 1);
    relaunch();
    EXPECT_EQ(prefs().getInt("day"), 1);
}

TEST_F(StorageTest, ABadValueIsNamedAndReadsAsMissingWhileTheRestIsKept) {
    save.reset();
    // Written straight to the database, past the checks of the setters. The first is not valid
    // JSON, the second is no number, the third is too large for a 32-bit int, and slot1's 4 breaks
    // the rule's upper limit of 3, which slot2 just meets.
    Database(database).write({{"preferences", "garbled", "{1"},
                              {"preferences", "wordy", "\"many\""},
                              {"preferences", "huge", "99999999999"},
                              {"preferences", "slot1", "4"},
                              {"preferences", "slot2", "3"},
                              {"default", "list", "[1]"}});
    relaunch();
    const KeyRule rules[] = {{"slot*", SavedType::Int, 0, 3}};
    save->checkPrefs(rules);

    for (const char* key : {"garbled", "wordy", "huge", "slot1"}) {
        EXPECT_EQ(prefs().getInt(key, -1), -1);
        EXPECT_FALSE(prefs().has(key));
        EXPECT_EQ(warnings.count(key), 1) << key;
    }
    // Reading at(5) from a list of one throws, and loadJson must turn that into false and a
    // warning.
    EXPECT_FALSE(saveFile().loadJson("list", [](const Json& list) { (void)list.at(5); }));
    EXPECT_EQ(warnings.count("\"list\""), 1);
    EXPECT_EQ(prefs().getInt("slot2"), 3);
}

TEST_F(StorageTest, OnAFullDiskPlayGoesOnAndTheWritesAreTriedAgain) {
    prefs().setInt("day", 1);
    save.reset();
    {
        const FullDisk full;
        relaunch();
        prefs().setInt("day", prefs().getInt("day") + 1);
        runSeconds(10);
    }
    EXPECT_TRUE(save->takeNotice());
    EXPECT_FALSE(save->takeNotice());

    // With the limit gone, the pending write must succeed within 3 seconds without another set.
    // The 2 also shows that day 1 could still be read on the full disk.
    runSeconds(3);
    const auto rows = Database::read(database);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value, "2");
}

TEST_F(StorageTest, ASecondCopyIsRefused) {
    // SetUp has already opened this folder, and that Storage is still alive.
    EXPECT_THROW(Storage{folder}, SaveInUse);
}

} // namespace
} // namespace pantry
