#include "content/tuning/Catalogue.h"
#include "engine/core/NumberText.h"
#include "game/customers/CustomerSpawner.h"
#include "game/state/GameEvents.h"
#include "game/state/GameManager.h"
#include "game/state/SaveSystem.h"
#include "playtest/Run.h"
#include "playtest/Saves.h"
#include "playtest/Trading.h"
#include "playtest/runs/Damage.h"

#include <nlohmann/json.hpp>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>

namespace pantry {
namespace {

constexpr int lives = 100;
constexpr float frameSeconds = 1.0f / 30;

/// What the save says of the shop.
struct Books {
    float cash = saveFile().loadFloat("Cash");
    int level = prefs().getInt("shopLevel");
    int queue = prefs().getInt("CounterCustomer");
    int parcels = 0;
    int units = 0;
    std::size_t details = 0; ///< A hash of what stands where, and of what is in the baskets.

    Books() {
        for (const auto& line : tuning::products)
            parcels += prefs().getInt(line.name);
        for (const char* shelf : {"Shelf_Pantry", "Shelf_Grocery", "Shelf_Fridge"})
            saveFile().loadJson(shelf, [this](const Json& rows) {
                mixIn(rows);
                for (const Json& row : rows)
                    for (const Json& slot : row.at("itemPlaces"))
                        units += slot.at("isEmpty") == false;
            });
        for (int i = 0; i < queue; ++i)
            saveFile("CarryItemsData").loadJson(fmt::format("Customer_{}_CarryItems", i), [this](const Json& basket) {
                mixIn(basket);
            });
    }
    bool operator==(const Books&) const = default;

    void mixIn(const Json& record) { details = details * 31 + std::hash<std::string>()(record.dump()); }
};

/// Memory that the doomed process shares with its killer: the books of its latest frames.
struct Diary {
    explicit Diary(const Books& opening) : pages{opening, opening, opening} {}

    const Books& page(int framesAgo) const { return pages[std::size_t(frames + 3 - framesAgo) % 3]; }
    void write(const Books& books) {
        pages[std::size_t(frames + 1) % 3] = books;
        ++frames;
    }

    std::array<Books, 3> pages;
    std::atomic<int> frames = 0;
};

/// Writes the diary in every frame, after the rules have run and before the save is committed.
class Witness final : public System {
public:
    explicit Witness(Diary& diary) : diary(diary) {}

    void animate() override {
        const Books now;
        const Books& before = diary.page(0);
        if (now.cash < before.cash && now.parcels <= before.parcels)
            logError("Cash was saved as spent before its parcels were.");
        if (now.parcels < before.parcels && !GameEvents::isHoldingItem)
            logError("A parcel was struck off without being picked up.");
        if (now.queue < before.queue && now.cash <= before.cash)
            logError("A shopper left the saved queue without paying.");
        diary.write(now);
    }

private:
    Diary& diary;
};

void order(Player& player) {
    orderBoxes(player, tuning::products[player.options().seed % 3].kind, 2);
}

void shelve(Player& player) {
    restock(player);
    if (const ShopItem kind = ShopItem::Flour; priceTagOf(kind))
        setPrice(player, kind, 3 + float(player.options().seed % 20) / 10);
}

void trade(Player& player) {
    setShopOpen(player, true);
    enterStation(player, counterStation());
    player.wait(float(player.options().seed % 2) * 30); // For a queue to form.
    for (;;) {
        if (isAnyoneQueueing())
            serveShopper(player);
        else if (player.canTap(GameManager::Instance->EndDaybttn))
            endDay(player);
        player.frame();
    }
}

struct Chore {
    void (*play)(Player&);
    float seconds; ///< From the launch: the kill comes within this time.
};

Chore choreFor(const Books& books, Random& fate) {
    if (books.units >= 12 || (books.units > 0 && fate.integer(0, 3) == 0))
        return {trade, 90};
    return books.parcels > 0 ? Chore{shelve, 32} : Chore{order, 24};
}

[[noreturn]] void playUntilKilled(const PlayerOptions& options, Chore chore, Diary& diary) {
    Player player(options);
    std::optional<Witness> witness;
    try {
        player.frameSeconds = frameSeconds;
        player.afterFrame = [&] {
            if (!witness)
                witness.emplace(diary);
        };
        claimLevelsAsTheyCome(player);
        launchIntoShop(player);
        chore.play(player);
        for (;;)
            player.frame();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "The doomed game failed: {}\n", failure.what());
    }
    _exit(1);
}

void playAndKill(Player& player, Diary& diary, Random& fate) {
    const Chore chore = choreFor(diary.page(0), fate);
    const PlayerOptions options{.seed = std::uint64_t(fate.integer(1, 1000000)),
                                .saveFolder = player.options().saveFolder};
    const bool whileStarting = fate.integer(0, 10) == 0;
    const int lastFrame = whileStarting ? 0 : fate.integer(1, int(chore.seconds / frameSeconds));
    const int microseconds = fate.integer(0, whileStarting ? 8000 : 500);

    const pid_t child = fork();
    player.expect(child >= 0, "a process can be started");
    if (child == 0)
        playUntilKilled(options, chore, diary);

    while (diary.frames < lastFrame) {
        player.expect(waitpid(child, nullptr, WNOHANG) == 0, "the game runs until it is killed");
        usleep(200);
    }
    usleep(useconds_t(microseconds));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

Books readBooks(Player& player) {
    std::optional<Books> books;
    player.prepareSave([&] {
        player.expect(!storage().takeNotice(), "the save is sound");
        books.emplace();
    });
    return *books;
}

void expectRestored(Player& player, const Books& books) {
    launchIntoShop(player);
    player.expect(player.reads(toFixed(books.cash)), "the cash is back");
    player.expect(player.reads(fmt::format("Shop LVL {}", books.level)), "the level is back");
    player.expect(int(parcelsOf().size()) == books.parcels, "every paid box is back");
    player.expect(unitsInStock() == books.units, "the shelves are as they were");
    player.expect(int(CustomerSpawner::instance->waitingCustomer.size()) == books.queue, "the queue is back");
    player.quit();
}

void playKills(Player& player) {
    player.frameSeconds = frameSeconds;
    player.prepareSave([] {
        saveTutorialDone();
        SaveSystem::Cash(300);
        saveFile().saveInt("License", 2);
    });
    launchIntoShop(player);

    const auto release = [](void* memory) { munmap(memory, sizeof(Diary)); };
    const std::unique_ptr<void, decltype(release)> shared(
        mmap(nullptr, sizeof(Diary), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    Random fate(player.options().seed);
    int queuesRestored = 0;
    for (int life = 1; life <= lives; ++life) {
        player.step(fmt::format("kill {}", life));
        Diary& diary = *new (shared.get()) Diary(readBooks(player));
        playAndKill(player, diary, fate);

        const Books found = readBooks(player);
        player.expect(found == diary.page(0) || found == diary.page(1),
                      "the save is that of one of the last two frames");
        expectRestored(player, found);
        queuesRestored += found.queue > 0;
    }
    player.note("kills", lives);
    player.note("with_queue", queuesRestored);
    player.note("level", readBooks(player).level);

    playDamagedSaves(player);
}

const Run kills{"kills", "Kill the game a hundred times, then damage its save in every way", playKills};

} // namespace
} // namespace pantry
