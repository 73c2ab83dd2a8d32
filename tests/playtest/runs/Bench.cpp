#include "game/customers/CustomerSpawner.h"
#include "game/state/GameManager.h"
#include "playtest/Delivering.h"
#include "playtest/Meter.h"
#include "playtest/Run.h"
#include "playtest/Saves.h"

#include <sys/resource.h>

namespace pantry {
namespace {

void saveFullShop() {
    using enum ShopItem;
    saveTutorialDone();
    saveStockedShelf("Shelf_Pantry", {Flour, Cookies, Chips});
    saveStockedShelf("Shelf_Grocery", {PopCandy, Honey, WheatBag});
    saveStockedShelf("Shelf_Fridge", {Drink, JuiceBrick, Drink});
    saveStockedShelf("Shelf_Household", {Shampoo, Bleach, Shampoo});
    saveStockedShelf("Shelf_Fruit", {Apple, Lemon, Melon});
    saveStockedShelf("Shelf_Vegetables", {Tomato, Pumpkin, Tomato});
}

void prepare(Player& player) {
    player.prepareSave(saveFullShop);
    player.launchOptions.developer = true;
}

/// The clock is stepped as fast as it will go, so the splash's wait takes no time.
double timeTheStart(Player& player) {
    const Stopwatch sinceLaunch;
    player.launch();
    player.waitUntil("the shop or the menu", [&] { return GameManager::Instance || player.canTap("Play"); });
    if (!GameManager::Instance)
        player.tap("Play");
    player.waitUntil("the shop", [] { return bool(GameManager::Instance); });
    drawFrame(player);
    return sinceLaunch.milliseconds();
}

void fillTheQueue(Player& player) {
    player.step("let the queue fill");
    setShopOpen(player, true);
    const CustomerSpawner& spawner = *CustomerSpawner::instance;
    const auto isFull = [&] { return spawner.waitingCustomer.size() + 1 >= spawner.CashCountPoints.size(); };
    player.waitUntil("a full queue", isFull, 300);
}

void tourTheShop(Player& player) {
    player.step("look round the shop");
    for (const Vec3& spot : {Vec3(-2, 0, 2), Vec3(-3, 0, 8), Vec3(4, 0, 8)}) {
        walkTo(player, spot);
        for (const float yaw : {0.0f, 120.0f, 240.0f}) {
            turnView(player, yaw);
            player.wait(0.5f);
        }
        player.shot("shop");
    }
    enterStation(player, counterStation());
    player.wait(2);
    player.shot("counter");
    leaveStation(player);
}

/// Nobody phones while the queue is full, so the developer's key rings the call.
void takeAnOrder(Player& player) {
    player.step("take an order");
    player.pressKey('o');
    acceptCall(player);
    setOut(player);
}

Meter::Readings play(Player& player) {
    fillTheQueue(player);
    Meter meter(player);
    tourTheShop(player);

    meter.isRunning = false;
    takeAnOrder(player);

    player.step("ride");
    meter.isRunning = true;
    rideToHouse(player);
    player.shot("arrival");
    return meter.readings();
}

/// Mebibytes at the peak, software OpenGL included.
constexpr int memoryBudget = 150;

double peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

/// Drawing empties the processor's caches, so the logic is timed in a second game that draws nothing.
Meter::Readings timeTheLogic(std::uint64_t seed) {
    Player player({.seed = seed});
    prepare(player);
    launchIntoShop(player);
    return play(player);
}

std::string_view nameOf(DrawPath path) {
    return path == DrawPath::Software ? "software" : "hardware";
}

void measure(Player& player) {
    prepare(player);
    player.launchOptions.display = Display::Offscreen;
    const double start = timeTheStart(player);
    const DrawPath path = player.application().renderer().path();
    player.wait(7);
    const Meter::Readings drawn = play(player);
    const double memory = peakMebibytes();
    player.quit();

    const Meter::Readings logic = timeTheLogic(player.options().seed);
    player.lastLine =
        fmt::format(R"({{"start_ms": {:.0f}, "logic_ms_p50": {:.3f}, "logic_ms_p99": {:.3f}, "frame_ms_p50": {:.1f}, )"
                    R"("frame_ms_p99": {:.1f}, "draw_calls": {}, "triangles": {}, "path": "{}", "sent_kib": {:.0f}, )"
                    R"("scenery_sent_kib": {:.0f}, "rss_mib": {:.0f}}})",
                    start, logic.median, logic.p99, drawn.median, drawn.p99, drawn.worst.drawCalls,
                    drawn.worst.triangles, nameOf(path), drawn.kibSent, drawn.sceneryKibSent, memory);
    // Screenshots are drawn with multisampling, which needs memory of its own.
    if (player.options().shotsFolder.empty())
        player.expect(memory <= memoryBudget, fmt::format("a peak of {:.0f} MiB, within {} MiB", memory, memoryBudget));
}

const Run bench{"bench", "Measures a stocked shop with a full queue, then a ride, and prints JSON", measure};

} // namespace
} // namespace pantry
