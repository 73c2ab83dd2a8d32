#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerSpawner.h"
#include "game/hud/GameplayUI.h"
#include "game/state/GameManager.h"
#include "game/state/SaveSystem.h"
#include "playtest/DrawnBodies.h"
#include "playtest/Overlaps.h"
#include "playtest/Run.h"
#include "playtest/Saves.h"
#include "playtest/Trading.h"

namespace pantry {
namespace {

using enum ShopItem;

constexpr float openingCash = 70;

/// What the player has seen go in and out.
struct Books {
    double bills = 0;
    float rewards = 0;
    double purchases = 0;
    int byCard = 0;
    int inCash = 0;

    int sales() const { return byCard + inCash; }
    double balance() const { return openingCash + bills + rewards - purchases; }
};

/// Holds in every frame: nobody walks through the counter, or puts their basket in the till or the sweets on it.
void checkTheCounterIsWalkedRound(const Player& player) {
    if (!GameManager::Instance)
        return;
    const Extent counter = GameManager::Instance->ShopCounter->child("Counter").get<BoxCollider>().bounds();
    for (const Customer* shopper : world().findAll<Customer>()) {
        const Vec3 figure = shopper->object().child("Figure").position();
        if (glm::distance(level(figure), level(glm::clamp(figure, counter.low, counter.high))) < 0.24f)
            player.fail(fmt::format("{} walks through the counter at ({:.2f}, {:.2f})", shopper->object().name,
                                    figure.x, figure.z));
    }
}

/// Holds in every frame: nobody walks through the grocer, who may stand in anyone's way for as long as they like.
void checkNobodyWalksThroughTheGrocer(const Player& player, float& closest) {
    if (!GameManager::Instance || !walker().isShown())
        return;
    const Vec3 grocer = level(walker().position());
    for (const Customer* shopper : world().findAll<Customer>()) {
        const float apart = glm::distance(level(shopper->object().child("Figure").position()), grocer);
        closest = std::min(closest, apart);
        if (apart < 0.4f)
            player.fail(fmt::format("{} walks through the grocer at ({:.2f}, {:.2f})", shopper->object().name, grocer.x,
                                    grocer.z));
    }
}

/// How long a cross shopper at the till has waved an arm about with somebody in the queue behind, standing or coming
/// up, and the nearest that its arms came to them as drawn.
struct CrossBeforeTheQueue {
    float seconds = 0;
    float nearest = 8;

    void watch(const Player& player) {
        if (!GameManager::Instance)
            return;
        const std::vector<Customer*> shoppers = world().findAll<Customer>();
        for (const Customer* cross : shoppers) {
            if (!cross->isAtTill || !cross->anim->stateName().starts_with("Angry"))
                continue;
            const DrawnBody waving = drawnBody(cross->object().child("Figure"));
            bool isWatched = false;
            for (const Customer* behind : shoppers)
                if (behind != cross && behind->isQueued() && !behind->isAtTill) {
                    isWatched = true;
                    nearest =
                        std::min(nearest, -deepestTouch(waving, drawnBody(behind->object().child("Figure"))).depth);
                }
            seconds += isWatched ? player.frameSeconds : 0;
        }
    }
};

int queueLength() {
    return int(CustomerSpawner::instance->waitingCustomer.size());
}

void stockUp(Player& player, Books& books) {
    player.step("order three kinds");
    openStore(player);
    addToCart(player, Flour, 3);
    addToCart(player, Cookies, 2);
    player.shot("store");
    books.purchases += buyCart(player);
    books.purchases += orderBoxes(player, Drink, 2);

    player.step("watch the truck bring the first box");
    walkTo(player, {-1, 0, -2});
    turnView(player, 115, 6);
    player.shot("waiting-for-the-truck");
    player.waitUntil("a box", [] { return !parcelsOf().empty(); }, 60);
    player.shot("truck");

    player.step("stock the shelves, and skip the other waits");
    restock(player);
    awaitDeliveries(player, true);
    player.expect(parcelsOf().size() == 6, "each box came once");
    player.expect(prefs().getFloat("Energy") == 100 - 2 * 6, "each skip cost 2 energy");
    while (!parcelsOf().empty())
        restock(player);

    player.step("set the prices");
    setPrice(player, Flour, 3.85f);
    setPrice(player, Cookies, 4.99f);
    setPrice(player, Drink, 3.4f);
}

/// Every third payment of each kind is generous, every third begins with a slip, and every third is plain. Generosity
/// comes first, as chance may bring few payments in cash.
void serveOne(Player& player, Books& books) {
    player.step(fmt::format("serve shopper {}", books.sales() + 1));
    const auto mannersFor = [](int turn) { return Manners{.generous = turn % 3 == 0, .slipsUp = turn % 3 == 1}; };
    scanGoods(player);
    const bool byCard = takeTender(player);
    int& turn = byCard ? books.byCard : books.inCash;
    if (turn == 0)
        player.shot(byCard ? "card" : "cash");
    books.bills += takePayment(player, mannersFor(turn++));
}

void relaunchWithAQueue(Player& player) {
    player.step("quit with people in the queue, and come back");
    player.waitUntil("a queue", [] { return prefs().getInt("CounterCustomer") >= 2; }, 120);
    player.shot("queue");
    const int waiting = prefs().getInt("CounterCustomer");
    launchIntoShop(player);
    player.waitUntil("the same queue", [&] { return queueLength() == waiting; });
    setShopOpen(player, true);
    enterStation(player, counterStation());
}

void playDay(Player& player) {
    Books books;
    player.prepareSave([&] {
        saveTutorialDone();
        if (player.options().seed % 2 == 0)
            setSelectedCharacter(firstPersonCharacter);
        SaveSystem::Cash(openingCash);
    });
    launchIntoShop(player);
    claimLevelsAsTheyCome(player, &books.rewards);
    float closestToTheGrocer = 8;
    // Cross at a slip, a shopper at the till waves an arm about: it never reaches the one behind.
    Overlaps drawn, drawnElsewhere;
    CrossBeforeTheQueue cross;
    player.afterFrame = [&] {
        cross.watch(player);
        checkTheCounterIsWalkedRound(player);
        checkNobodyWalksThroughTheGrocer(player, closestToTheGrocer);
        recordDrawnBodies(drawn, drawnElsewhere);
        if (drawn.fault)
            player.fail(*drawn.fault);
    };
    stockUp(player, books);

    player.step("open the shop");
    setShopOpen(player, true);
    enterStation(player, counterStation());
    while (books.sales() < 12) {
        player.expect(*GameManager::Day == (books.sales() < 8), "night falls at the eighth shopper");
        serveOne(player, books);
        if (books.sales() == 4)
            relaunchWithAQueue(player);
    }
    player.shot("night");

    // Those already inside are still served.
    for (;;) {
        player.waitUntil("the last shoppers", [] { return queueLength() > 0 || !anyoneShopping(); }, 60);
        if (queueLength() == 0)
            break;
        serveOne(player, books);
    }

    player.step("read the report");
    player.expect(std::abs(prefs().getFloat("INCOME") - books.bills) < 0.005, "the income is the sum of the bills");
    player.note("shoppers", books.sales());
    player.note("income", books.bills);
    endDay(player);
    player.expect(*GameManager::Day && prefs().getInt("DAY") == 1, "it is the next morning");

    // Sold out by the night's last shoppers, the grocer orders more before anyone can buy in the morning.
    if (unitsInStock() == 0) {
        player.step("order more for the morning");
        leaveStation(player);
        books.purchases += orderBoxes(player, Flour);
        awaitDeliveries(player, true);
        while (!parcelsOf().empty())
            restock(player);
        enterStation(player, counterStation());
    }
    serveOne(player, books);
    player.wait(3);
    player.expect(books.rewards > 0, "a level was claimed");
    player.expect(std::abs(SaveSystem::Cash() - books.balance()) < 0.005, "the cash is right to the cent");
    player.note("cards", books.byCard);
    player.note("cash", SaveSystem::Cash());
    player.note("closest_to_grocer", closestToTheGrocer);
    player.note("cross_before_the_queue_seconds", cross.seconds);
    player.note("cross_before_the_queue_nearest", cross.nearest);
    for (const Overlaps* each : {&drawn, &drawnElsewhere})
        for (const auto& [kind, depth] : each->worst)
            player.note(kind, depth);
}

const Run day{"day",
              "Order, stock, price, and serve through the night to the next morning; in first person on even seeds",
              playDay};

} // namespace
} // namespace pantry
