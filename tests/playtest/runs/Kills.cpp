/*
 * Kills a running game at random points and checks that its save holds a whole frame, never a
 * mixture. A forked child plays a chore while its Witness writes the saved state of each frame
 * into a Diary in shared memory. The parent follows the frame counter there, kills the child,
 * reads the save back and compares it with the last two pages. It then launches the game itself to
 * see that the shop shows what was saved. First come a hundred lives that each continue from the
 * previous save, then damaged saves, then chosen moments that start from a fresh shop.
 */
#include "content/tuning/Catalogue.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "game/customers/CustomerSpawner.h"
#include "game/delivery/DliveryController.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/ItemBox.h"
#include "game/state/GameEvents.h"
#include "game/state/GameManager.h"
#include "game/state/LevelUpgradeHandler.h"
#include "game/state/MarketProducts.h"
#include "game/state/SaveSystem.h"
#include "playtest/Delivering.h"
#include "playtest/Learning.h"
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
// The length of a frame in both processes, which lets playAndKill turn seconds into frames: 24
// seconds are about 720.
constexpr float frameSeconds = 1.0f / 30;

/// What the save says of the shop.
struct Books {
    // These records lie in memory shared by two processes, so they hold plain numbers only. A
    // string or vector would keep its contents in one process's own heap.
    float cash = saveFile().loadFloat("Cash");
    int level = prefs().getInt("shopLevel");
    int queue = prefs().getInt("CounterCustomer");
    int parcels = 0;
    int boxes = 0;      ///< Those picked up before, that are not yet empty.
    int units = 0;      ///< On the shelves.
    int unitsOwned = 0; ///< Wherever they are: in parcels and boxes, on shelves, in baskets and the crate.
    int deliveries = prefs().getInt("Delivery");
    float points = prefs().getFloat("CurrentLevelPoint") + prefs().getFloat("PendingLevelPoint");
    int unlockPending = prefs().getInt("UnlockPending"); ///< A level whose news is still to be read.
    bool inLesson = !prefs().has("Tutorial");
    std::size_t details = 0; ///< A hash of what stands where, and of what is in the baskets.

    Books() {
        for (const auto& line : tuning::products)
            parcels += prefs().getInt(line.name);
        // An unopened parcel counts as a full box. Loose boxes, units away, shelves and baskets
        // are added below, so moving a unit between these places leaves the sum unchanged.
        unitsOwned = parcels * tuning::unitsPerBox;
        saveFile().loadJson("LooseBoxes", [this](const Json& kept) {
            mixIn(kept);
            for (const Json& box : kept) {
                ++boxes;
                unitsOwned += box.at("units").get<int>();
            }
        });
        saveFile().loadJson("UnitsAway", [this](const Json& away) {
            mixIn(away);
            unitsOwned += int(away.size());
        });
        for (const char* shelf : {"Shelf_Pantry", "Shelf_Grocery", "Shelf_Fridge", "Shelf_Household", "Shelf_Fruit",
                                  "Shelf_Vegetables", "Shelf_BoughtShelf", "Shelf_BoughtRack"})
            saveFile().loadJson(shelf, [this](const Json& rows) {
                mixIn(rows);
                for (const Json& row : rows)
                    for (const Json& slot : row.at("itemPlaces"))
                        units += slot.at("isEmpty") == false;
            });
        unitsOwned += units;
        // Only baskets of shoppers in the saved queue count. A record numbered at or beyond the
        // queue's length is ignored.
        for (int i = 0; i < queue; ++i)
            saveFile("CarryItemsData").loadJson(fmt::format("Customer_{}_CarryItems", i), [this](const Json& basket) {
                mixIn(basket);
                unitsOwned += int(basket.size());
            });
    }
    // Compares every field, the hash included, so two shops with equal totals but a different
    // arrangement count as different.
    bool operator==(const Books&) const = default;

    // Multiplying by 31 makes the order of records matter. The hashes of parent and child can be
    // compared because the child is a fork of the same program.
    void mixIn(const Json& record) { details = details * 31 + std::hash<std::string>()(record.dump()); }
};

/// Memory that the doomed process shares with its killer: the books of its latest frames.
struct Diary {
    // Fills every page, so that a child killed before its first entry still leaves valid books to
    // compare with.
    explicit Diary(const Books& opening) : pages{opening, opening, opening} {}

    // With 7 frames written, the latest page is (7 + 3 - 0) % 3 = 1 and the one before it is 0.
    const Books& page(int framesAgo) const { return pages[std::size_t(frames + 3 - framesAgo) % 3]; }
    // Fills the oldest page and only then raises the counter. A kill halfway through spoils
    // neither of the two latest pages: after 7 frames the write goes to page 2, while readers
    // still use 1 and 0.
    void write(const Books& books) {
        pages[std::size_t(frames + 1) % 3] = books;
        ++frames;
    }

    std::array<Books, 3> pages;
    std::atomic<int> frames = 0;
    // Stays at -1 until then, since 0 is a possible frame count.
    std::atomic<int> reached = -1; ///< The frame at which the moment of a `Moment` was reached.
};

/// Writes the diary in every frame, after the rules have run and before the save is committed.
class Witness final : public System {
public:
    explicit Witness(Diary& diary) : diary(diary) {}

    void animate() override {
        const Books now;
        const Books& before = diary.page(0);
        // Each check compares neighbouring frames, as changes that belong together must reach the
        // save together. This one takes every fall in cash for an order, so a chore that bought a
        // licence would be reported too.
        if (now.cash < before.cash && now.parcels <= before.parcels)
            logError("Cash was saved as spent before its parcels were.");
        if (now.parcels < before.parcels && !GameEvents::isHoldingItem)
            logError("A parcel was struck off without being picked up.");
        if (now.queue < before.queue && now.cash <= before.cash)
            logError("A shopper left the saved queue without paying.");
        if (now.unitsOwned < before.unitsOwned && now.cash <= before.cash)
            logError("Units were lost without being sold.");
        // Units may only grow in a frame in which cash falls, as when an order is paid for.
        if (now.unitsOwned > before.unitsOwned && now.cash >= before.cash)
            logError("Units came from nowhere.");
        if (now.deliveries > before.deliveries && (now.cash <= before.cash || now.points < before.points + 2.9f))
            logError("A delivery was saved apart from its pay or its points.");
        diary.write(now);
    }

private:
    Diary& diary;
};

void order(Player& player) {
    // The seed picks one of the first three products: seed 7 gives index 1.
    orderBoxes(player, tuning::products[player.options().seed % 3].kind, 2);
}

/// Stocks a box and prices what was in it, so that a kill may come while the prices are saved.
void shelve(Player& player) {
    // Read before the box is emptied and binned, as the price is set for this product afterwards.
    const ShopItem kind = fetchBox(player).object().get<ItemBox>().product.product;
    unpackBox(player);
    binBox(player);
    const float market = GameManager::Instance->marketItems->entry(kind).Price;
    // Between the market price and 1.475 times it: seed 30 gives 10 / 40, a quarter above.
    setPrice(player, kind, market * (1 + float(player.options().seed % 20) / 40));
}

// Has no way out of its loop: it serves shoppers and ends days until the process is killed.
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
    float seconds; ///< From the launch, or from the moment it reaches: the kill comes within this time.
    void (*then)(Player&) = nullptr; ///< For a moment: what goes on after it.
    bool isMoment = false;
};

// Picks what the saved shop is ready for. With 12 units on the shelves it trades; with 1 to 11 it
// does so only on a lucky draw; with none it cannot. Otherwise waiting parcels are shelved, and
// without parcels new ones are ordered, so successive lives move through the whole cycle.
Chore choreFor(const Books& books, Random& fate) {
    if (books.units >= 12 || (books.units > 0 && fate.integer(0, 3) == 0))
        return {trade, 90};
    return books.parcels > 0 ? Chore{shelve, 32} : Chore{order, 24};
}

// The child's whole life. It must never return, or the child would carry on with the parent's run.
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
        // Reached only by chores that return, which a moment's must do because the parent waits
        // for this value.
        diary.reached = int(diary.frames);
        if (chore.then)
            chore.then(player);
        for (;;)
            player.frame();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "The doomed game failed: {}\n", failure.what());
    }
    // Leaves without the exit handlers and static destructors inherited from the parent, which are
    // not the child's to run.
    _exit(1);
}

void playAndKill(Player& player, Diary& diary, Random& fate, const Chore& chore) {
    const PlayerOptions options{.seed = std::uint64_t(fate.integer(1, 1000000)),
                                .saveFolder = player.options().saveFolder};
    // Some kills come during the launch: they wait for no frame, just up to 8 milliseconds. The
    // others wait for a frame and then up to half a millisecond, to land at different points
    // within the work of a frame.
    const bool whileStarting = !chore.isMoment && fate.integer(0, 10) == 0;
    int lastFrame = whileStarting ? 0 : fate.integer(1, int(chore.seconds / frameSeconds));
    const int microseconds = fate.integer(0, whileStarting ? 8000 : 500);

    const pid_t child = fork();
    player.expect(child >= 0, "a process can be started");
    if (child == 0)
        playUntilKilled(options, chore, diary);

    if (chore.isMoment) {
        while (diary.reached < 0) {
            // Returns 0 while the child runs. Should the child exit early, this fails instead of
            // waiting forever for a counter that no longer moves.
            player.expect(waitpid(child, nullptr, WNOHANG) == 0, "the game runs until the moment");
            usleep(200);
        }
        // Until here a count from the moment, from now on a count from the launch: 20 frames after
        // a moment at 400 means 420.
        lastFrame += diary.reached;
    }
    while (diary.frames < lastFrame) {
        player.expect(waitpid(child, nullptr, WNOHANG) == 0, "the game runs until it is killed");
        usleep(200);
    }
    usleep(useconds_t(microseconds));
    // This signal cannot be caught, so the game gets no chance to save or tidy up.
    kill(child, SIGKILL);
    // Waits until the child is truly gone, so that the save is read and the diary reused with no
    // one writing to them.
    waitpid(child, nullptr, 0);
}

void playAndKill(Player& player, Diary& diary, Random& fate) {
    playAndKill(player, diary, fate, choreFor(diary.page(0), fate));
}

Books readBooks(Player& player) {
    // Books reads the save as it is constructed, so it is built inside the callback and not
    // before.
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
    // This and the shelf check are lower bounds. The exact one is the count of units below, where
    // a lost or doubled unit shows up.
    player.expect(int(parcelsOf().size()) >= books.parcels + books.boxes, "every paid box is back");
    player.expect(unitsInStock() >= books.units, "the shelves are as they were");
    player.expect(int(CustomerSpawner::instance->waitingCustomer.size()) == books.queue, "the queue is back");
    player.expect(unitsWithin() == books.unitsOwned,
                  fmt::format("every unit paid for is within reach ({} of {})", unitsWithin(), books.unitsOwned));
    if (books.unlockPending != 0) {
        // Two levels bring news, and the saved level tells which panel has to appear again.
        const bool isDelivery = books.unlockPending == LevelUpgradeHandler::instance->DeleveryActiveAtLevel;
        const Ref<Object> news =
            isDelivery ? deliveries().DeliveryActivePanel : GameManager::Instance->WarehouseActivePanel;
        player.waitFor(news, 5);
        player.tap(news->name + "/Great!");
    }
    if (books.inLesson || books.unlockPending != 0)
        player.waitUntil("the lesson", [] { return GameManager::Instance->TutorialObj->isShown(); }, 5);
    player.quit();
}

// Moments at which leaving the game once lost what the player owned. Each starts from a stocked shop.

/// At `level`, or with a shopper still to serve before it.
void prepareShop(int level, bool onItsEve) {
    // Wipes what the previous kill left, so that each try at a moment starts from the same shop.
    prefs().clear();
    for (const char* file : {"tutorial_data", "CarryItemsData"})
        saveFile(file).erase();
    saveFile().erase();
    saveTutorialDone();
    onItsEve ? saveEveOfLevel(level) : saveLevel(level);
    SaveSystem::Cash(300);
    saveFile().saveInt("License", 2);
    saveStockedShelf("Shelf_Pantry", {ShopItem::Flour, ShopItem::Flour, ShopItem::Cookies});
    saveStockedShelf("Shelf_Fridge", {ShopItem::Drink, ShopItem::Drink, ShopItem::Drink});
    // Two parcels of apples, stored under the product's name as Books counts them. The box moments
    // fetch theirs from here.
    prefs().setInt("Apple", 2);
}

void holdBox(Player& player) {
    fetchBox(player, ShopItem::Apple);
}

void dropBox(Player& player) {
    fetchBox(player, ShopItem::Apple);
    player.tap(hud().btn_Throw);
}

void unpackHalf(Player& player) {
    fetchBox(player, ShopItem::Apple);
    faceShelf(player, *shelfWithRoomFor(ShopItem::Apple));
}

// Runs after the moment is reached. The taps take about 1.5 seconds of a 2 second window, so the
// kill may fall before, between or after them.
void placeThree(Player& player) {
    for (int unit = 0; unit < 3; ++unit) {
        player.tap(hud().btn_Place);
        player.wait(0.5f);
    }
}

// Waits for the saved level to rise, not for a panel. The claiming itself is left to
// claimLevelsAsTheyCome, which playUntilKilled sets up before the launch.
void claimNextLevel(Player& player) {
    const int level = prefs().getInt("shopLevel");
    setShopOpen(player, true);
    enterStation(player, counterStation());
    serveShopper(player);
    player.waitUntil("the claim", [&] { return prefs().getInt("shopLevel") > level; }, 30);
}

void fillHalfACrate(Player& player) {
    setShopOpen(player, true);
    workUntilAnOrderIsTaken(player);
    fetchCrate(player);
    takeLine(player);
}

void collectAtAHouse(Player& player) {
    setShopOpen(player, true);
    workUntilAnOrderIsTaken(player);
    setOut(player);
    rideToHouse(player);
    player.waitFor("Receipt");
    player.tap("Collect");
}

/// From the delivery news to the pay of the lesson's delivery, and the advice to ride back.
void payInTheLesson(Player& player) {
    claimNextLevel(player);
    playDeliveryLessonUntil(player, [] { return lessonWords().find("Head back to your shop") != std::string::npos; });
}

/// Once its delivery has been paid for, the lesson only has its last words to say: at the start after those, it is
/// over, and no call of its own rings.
void expectTheLessonOver(Player& player) {
    launchIntoShop(player);
    player.wait(5);
    player.expect(prefs().getInt("Tutorial") == 1 && lessonWords().empty() && !phoneIsRinging(),
                  fmt::format("the lesson does not play again, but says \"{}\"", lessonWords()));
    player.expect(prefs().getInt("Delivery") == 1, "one delivery is counted");
    player.quit();
}

struct Moment {
    const char* name;
    int level;     ///< Of the shop it starts from.
    bool onItsEve; ///< The shop is a shopper short of that level.
    void (*reach)(Player&);
    float window; ///< Seconds after reaching it in which the kill comes.
    void (*then)(Player&) = nullptr;
    void (*expectAfterwards)(Player&) = nullptr;
};

// Rows marked true start a shopper short of their level, and their reach function serves that
// shopper. The level decides which news follows: 10 for deliveries, 15 for the warehouse.
constexpr Moment moments[] = {
    {"a box in the hands", 3, false, holdBox, 1},
    {"a full box on the floor", 3, false, dropBox, 2},
    {"a box half emptied onto a shelf", 3, false, unpackHalf, 2, placeThree},
    {"the delivery news", 10, true, claimNextLevel, 3},
    {"the warehouse news", 15, true, claimNextLevel, 3},
    {"a crate half filled", 10, false, fillHalfACrate, 1},
    {"the seconds after Collect", 10, false, collectAtAHouse, 2.5f},
    {"the way back from the lesson's delivery", 10, true, payInTheLesson, 2, nullptr, expectTheLessonOver},
};

void playMoments(Player& player, Random& fate) {
    const auto release = [](void* memory) { munmap(memory, sizeof(Diary)); };
    // The mapping must be shared: with a private one the child would write to its own copy after
    // the fork, and the parent would see the counter stand still.
    const std::unique_ptr<void, decltype(release)> shared(
        mmap(nullptr, sizeof(Diary), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    for (const Moment& moment : moments) {
        for (int time = 1; time <= 3; ++time) {
            player.step(fmt::format("kill at {}, {}", moment.name, time));
            player.prepareSave([&] { prepareShop(moment.level, moment.onItsEve); });
            // Builds a new diary in the same memory for each kill, which sets the counter back to
            // 0 and the moment to -1.
            Diary& diary = *new (shared.get()) Diary(readBooks(player));
            playAndKill(player, diary, fate, {moment.reach, moment.window, moment.then, true});

            const Books found = readBooks(player);
            // The diary is written just before the commit. A kill between the two leaves the save
            // a page behind, and a kill after the commit leaves it level with the latest page.
            player.expect(found == diary.page(0) || found == diary.page(1),
                          "the save is that of one of the last two frames");
            expectRestored(player, found);
            if (moment.expectAfterwards)
                moment.expectAfterwards(player);
        }
    }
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
    // The run's seed repeats the same draws, though the exact instant of a kill still depends on
    // the timing of the two processes.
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
        // Adds 1 when shoppers were waiting, to show how many kills put the restoring of a queue
        // to the test.
        queuesRestored += found.queue > 0;
    }
    player.note("kills", lives);
    player.note("with_queue", queuesRestored);
    // Read before playMoments, whose prepareShop clears the save these lives have built up.
    player.note("level", readBooks(player).level);

    playDamagedSaves(player);
    playMoments(player, fate);
}

const Run kills{"kills", "Kill the game a hundred times, then damage its save in every way", playKills};

} // namespace
} // namespace pantry
