#include "content/scenes/ShopPlan.h"
#include "content/scenes/TownPlan.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshView.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerSpawner.h"
#include "game/shop/ItemSheft.h"
#include "game/state/GameManager.h"
#include "game/state/SaveSystem.h"
#include "playtest/DrawnBodies.h"
#include "playtest/FigurePace.h"
#include "playtest/Overlaps.h"
#include "playtest/Run.h"
#include "playtest/Saves.h"
#include "playtest/Shopkeeping.h"
#include "playtest/Trading.h"

#include <nlohmann/json.hpp>

namespace pantry {
namespace {

using enum ShopItem;

Vec3 figureOf(const Customer& shopper) {
    return level(shopper.object().child("Figure").position());
}

/// How far a point of the floor lies inside a footprint, given in its owner's space, grown by a body's width: above
/// zero, a body standing there is inside what stands on the footprint.
float depthInside(const Object& owner, Vec2 low, Vec2 high, Vec3 point, float radius) {
    const Vec3 local = owner.toLocal(point);
    const Vec2 at{local.x, local.z};
    return radius - glm::distance(at, glm::clamp(at, low, high));
}

float depthInside(const BoxCollider& box, Vec3 point, float radius) {
    const Vec2 middle{box.center.x, box.center.z}, half = Vec2(box.size.x, box.size.z) / 2.0f;
    return depthInside(box.object(), middle - half, middle + half, point, radius);
}

/// As it is drawn: its collider reaches a little past one end, to keep baskets off the till.
float depthInsideTheCounter(Vec3 point, float radius) {
    const Object& furniture = GameManager::Instance->ShopCounter->child("Counter").child("Furniture");
    const Bounds& drawn = furniture.get<MeshView>().mesh->bounds;
    return depthInside(furniture, {drawn.low.x, drawn.low.z}, {drawn.high.x, drawn.high.z}, point, radius);
}

bool isRidden() {
    return !walker().isShown() || !walker().isActive();
}

void checkBodies(Overlaps& overlaps) {
    if (!GameManager::Instance)
        return;
    const std::vector<Customer*> shoppers = world().findAll<Customer>();
    for (std::size_t i = 0; i < shoppers.size(); ++i)
        for (std::size_t j = i + 1; j < shoppers.size(); ++j) {
            const Vec3 a = figureOf(*shoppers[i]), b = figureOf(*shoppers[j]);
            const bool indoors = townPlan::shopFloor.contains(a) || townPlan::shopFloor.contains(b);
            overlaps.record(indoors ? "two shoppers" : "two passers-by", 2 * bodyRadius - glm::distance(a, b),
                            fmt::format("{} and {} at ({:.2f}, {:.2f})", shoppers[i]->object().name,
                                        shoppers[j]->object().name, a.x, a.z));
        }
    const bool onFoot = walker().isShown();
    const Vec3 grocer = level(walker().position());
    for (const Customer* shopper : shoppers) {
        const Vec3 at = figureOf(*shopper);
        if (onFoot)
            overlaps.record("a shopper in the grocer", 2 * bodyRadius - glm::distance(at, grocer),
                            fmt::format("{} at ({:.2f}, {:.2f})", shopper->object().name, at.x, at.z));
        overlaps.record("a shopper in the counter", depthInsideTheCounter(at, bodyRadius),
                        fmt::format("{} at ({:.2f}, {:.2f})", shopper->object().name, at.x, at.z));
    }
    const Object* bicycle = world().findTagged("bicycle");
    if (!bicycle || !bicycle->isShown() || isRidden())
        return;
    const BoxCollider& frame = bicycle->get<BoxCollider>();
    for (const Customer* shopper : shoppers) {
        const Vec3 at = figureOf(*shopper);
        overlaps.record("a passer-by in the bicycle", depthInside(frame, at, bodyRadius),
                        fmt::format("{} at ({:.2f}, {:.2f})", shopper->object().name, at.x, at.z));
    }
    if (onFoot)
        overlaps.record("the grocer in the bicycle", depthInside(frame, grocer, bodyRadius),
                        fmt::format("at ({:.2f}, {:.2f})", grocer.x, grocer.z));
    const Touching drawn = grocerInThings();
    overlaps.record("the grocer in the drawn bicycle or a plant", drawn.depth, drawn.parts);
}

int shoppersQueueing() {
    return int(CustomerSpawner::instance->waitingCustomer.size());
}

/// Shoppers come in only for what is on the shelves. With little left, the grocer orders more and fills them before
/// serving, as a shopkeeper would, so that shoppers keep coming by wherever the grocer stands next.
void keepStocked(Player& player) {
    constexpr int fewUnits = 12;
    if (unitsInStock() >= fewUnits)
        return;
    player.step("restock");
    const std::array kinds{Flour, Drink, Cookies};
    openStore(player);
    for (const ShopItem kind : kinds)
        addToCart(player, kind);
    buyCart(player);
    awaitDeliveries(player, true);
    for (const ShopItem kind : kinds)
        restock(player, kind);
}

int unitsOn(const ItemSheft& shelf) {
    int units = 0;
    for (const Placers& row : shelf.ItemPlacers)
        units += int(std::ranges::count(row.itemPlaces, false, &ItemPlacer::isEmpty));
    return units;
}

/// Shoppers walk only to shelves that hold something: before standing in the way to one that is nearly bare, the
/// grocer orders what it takes and fills it, as one who wants the shoppers there would.
void fillShelf(Player& player, std::string_view id) {
    constexpr int fewUnits = 3;
    const ItemSheft& shelf = shelfNamed(id);
    if (unitsOn(shelf) >= fewUnits)
        return;
    player.step(fmt::format("fill {}", id));
    const ShopItem kind = shelf.AcceptingProducts.front();
    orderBoxes(player, kind);
    awaitDeliveries(player, true);
    restock(player, kind);
}

/// Serves whoever waits, and starts a new day after the day's last shopper, so that more keep coming.
void serveTheQueue(Player& player) {
    keepStocked(player);
    player.step("serve the queue");
    enterStation(player, counterStation());
    for (;;) {
        while (shoppersQueueing() > 0)
            serveShopper(player);
        if (!GameManager::Instance->StopCustomer)
            break;
        player.waitUntil("the day's end", [&] { return shoppersQueueing() > 0 || !anyoneShopping(); }, 90);
        if (shoppersQueueing() == 0) {
            leaveStation(player);
            endDay(player);
            setShopOpen(player, true);
            return;
        }
    }
    leaveStation(player);
}

/// Nobody walks the shelves: the shoppers in the shop, if any, all wait at the till or are on their way out.
bool nobodyAtTheShelves() {
    return std::ranges::none_of(world().findAll<Customer>(), [](const Customer* each) {
        return each->EnterAtShop && !each->isLeaving() && !each->isQueued();
    });
}

struct Way {
    Vec3 spot;
    float within = 0.3f;
    /// The shelf that shoppers come this way for, if it is only one.
    std::string_view leadsTo = {};
    /// Out on the pavement, passers-by go by whether the shop lets them in or not: the grocer waits for one there
    /// however long the queue grows.
    bool onTheStreet = false;
    /// What the way runs beside, which passers-by must come by too, between it and the grocer, as shown by one who
    /// comes within `byThing` of its frame.
    const Object* beside = nullptr;
    /// Once there, the grocer turns the view to look along the way this faces, if given.
    Vec3 facing{};
};

/// How near a passer-by comes to `beside`: between its frame and the middle of their body.
constexpr float byThing = 0.75f;

/// Stands still in the shoppers' way until one has come by, and fails if anybody shoves the grocer aside or stops
/// on the spot where the grocer stood first. In the shop, while the queue is too long for any more to come in, or
/// shoppers wait at the till and nobody new has come in for a while, or the shelves are bare, the grocer serves them,
/// restocks, and comes back.
void standInTheWay(Player& player, Overlaps& overlaps, const std::string& where, const Way& way) {
    constexpr int fullQueue = 3;
    constexpr float patience = 30;
    float closest = 8, closestToThing = 8;
    for (int stands = 1;; ++stands) {
        if (!way.leadsTo.empty())
            fillShelf(player, way.leadsTo);
        player.step("stand " + where);
        walkTo(player, way.spot, {.within = way.within});
        player.releaseStick();
        if (way.facing != Vec3{})
            turnView(player, yawOf(way.facing), 12);
        player.wait(0.5f);
        const Vec3 stood = level(walker().position());
        float shoved = 0, keptWaiting = 0;
        bool cameBy = false, cameByThing = way.beside == nullptr;
        const auto before = player.afterFrame;
        player.afterFrame = [&, before] {
            before();
            shoved = std::max(shoved, glm::distance(level(walker().position()), stood));
            keptWaiting = shoppersQueueing() > 0 && nobodyAtTheShelves() ? keptWaiting + player.frameSeconds : 0;
            for (const Customer* shopper : world().findAll<Customer>()) {
                const float apart = glm::distance(figureOf(*shopper), stood);
                closest = std::min(closest, apart);
                cameBy = cameBy || apart < 1.2f;
                if (way.beside) {
                    const float gap = -depthInside(way.beside->get<BoxCollider>(), figureOf(*shopper), 0);
                    closestToThing = std::min(closestToThing, gap);
                    cameByThing = cameByThing || gap < byThing;
                }
                if (shopper->hasArrived())
                    overlaps.record("a shopper stopping on the grocer's spot",
                                    0.6f - glm::distance(level(shopper->object().position()), stood),
                                    fmt::format("{} {}", shopper->object().name, where));
            }
        };
        // With the shelves bare, nobody more comes in: the grocer goes to fill them.
        const auto bare = [] { return unitsInStock() == 0 && !anyoneShopping(); };
        const auto cameByAll = [&] { return cameBy && cameByThing; };
        player.waitUntil(
            way.beside ? "a passer-by to come by the grocer and the " + way.beside->tag : "a shopper to come by",
            [&] {
                return cameByAll() ||
                       (!way.onTheStreet && (shoppersQueueing() >= fullQueue || keptWaiting >= patience || bare()));
            },
            150);
        if (cameByAll()) {
            player.wait(6);
            // A look round at whoever is nearest.
            const std::vector<Customer*> shoppers = world().findAll<Customer>();
            if (const auto nearest = std::ranges::min_element(
                    shoppers, {}, [&](const Customer* each) { return glm::distance(figureOf(*each), stood); });
                nearest != shoppers.end())
                turnView(player, yawOf(figureOf(**nearest) - stood), 12);
            std::string name = where;
            std::ranges::replace(name, ' ', '-');
            player.shot(name);
        }
        player.afterFrame = before;
        overlaps.record("the grocer shoved " + where, shoved, "");
        if (cameByAll()) {
            player.note("stands_" + where, stands);
            break;
        }
        player.expect(stands < 4, "a shopper comes by " + where);
        serveTheQueue(player);
    }
    player.note("closest_" + where, closest);
    if (way.beside)
        player.note("closest_to_the_" + way.beside->tag + "_" + where, closestToThing);
}

/// Walks into the parked bicycle from each side and end that can be stood at, by the stick.
void pushIntoTheBicycle(Player& player) {
    player.step("walk into the parked bicycle");
    const Object& bicycle = *world().findTagged("bicycle");
    for (const Vec3& side : {worldRight, -worldRight, worldForward, -worldForward}) {
        const Vec3 from = level(bicycle.toWorld(side * (side.z == 0 ? 1.2f : 1.8f)));
        if (glm::distance(level(standingPlaceNear(from)), from) > 0.3f)
            continue; // The kerb's side, say.
        walkTo(player, from, {.within = 0.3f, .lookAhead = false});
        const Vec3 toward = level(bicycle.position() - walker().position());
        for (float time = 0; time < 2; time += player.frameSeconds) {
            steer(player, toward);
            player.frame();
        }
        player.releaseStick();
        player.wait(0.3f);
    }
}

void queueSeven(Player& player) {
    player.prepareSave([&] {
        saveTutorialDone();
        // Enough for two days of shoppers.
        saveStockedShelf("Shelf_Pantry", {Flour, Cookies, Chips});
        saveStockedShelf("Shelf_Fridge", {Drink, Drink, Drink});
        saveStockedShelf("Shelf_Fruit", {Apple, Melon, Pumpkin});
        SaveSystem::Cash(200);
        prefs().setInt("CounterCustomer", 7);
        for (int i = 0; i < 7; ++i)
            saveFile("CarryItemsData")
                .saveJson(fmt::format("Customer_{}_CarryItems", i),
                          Json::array({{{"product", int(i % 2 ? PopCandy : WheatBag)}}}));
        if (player.options().seed % 2 == 0)
            setSelectedCharacter(firstPersonCharacter);
    });
    launchIntoShop(player);
    claimLevelsAsTheyCome(player);
}

/// From where the cashier stands, the till is entered with one drag at most, however many wait before it.
void enterTheTillBeforeACrowd(Player& player) {
    player.waitUntil("seven in the queue", [] { return shoppersQueueing() == 7; }, 30);
    player.wait(8);
    player.step("look along the queue");
    walkTo(player, {2.4f, 0, 3.1f}, {.within = 0.3f});
    turnView(player, yawOf(shopPlan::lanes[3].position - walker().position()), 22);
    player.shot("queue-of-seven");
    for (const int turn : {0, 1}) {
        player.step(turn == 0 ? "enter the till" : "enter the till in the other view");
        if (turn == 1)
            player.tap("ViewButton");
        walkTo(player, placeToUse(counterStation()), {.within = 0.3f});
        player.shot(fmt::format("at-the-till-{}", turn));
        const int drags = enterStation(player, counterStation());
        player.note(selectedCharacter() == firstPersonCharacter ? "drags_first_person" : "drags_third_person", drags);
        player.shot(fmt::format("till-{}", turn));
        player.expect(drags <= 1, fmt::format("the till is entered with one drag, not {}", drags));
        if (turn == 0)
            leaveStation(player);
    }
    player.step("serve the seven");
    while (shoppersQueueing() > 0)
        serveShopper(player);
    leaveStation(player);
}

void playWays(Player& player) {
    queueSeven(player);
    Overlaps overlaps;
    overlaps.scene = [] {
        return fmt::format(", the grocer at ({:.2f}, {:.2f})", walker().position().x, walker().position().z);
    };
    // As drawn, with baskets, bags and gestures: nobody in the queue reaches into another, nor what a shopper carries
    // into the grocer, and elsewhere it is noted.
    Overlaps drawn, drawnElsewhere;
    FigurePace paces;
    player.afterFrame = [&] {
        checkBodies(overlaps);
        recordDrawnBodies(drawn, drawnElsewhere, &drawn);
        paces.record();
        if (overlaps.fault)
            player.fail(*overlaps.fault);
        if (drawn.fault)
            player.fail(*drawn.fault);
        if (paces.fault)
            player.fail(*paces.fault);
    };
    enterTheTillBeforeACrowd(player);

    setShopOpen(player, true);
    standInTheWay(player, overlaps, "before the pantry shelf",
                  {.spot = shopPlan::pantryShelf.inFront(0.75f), .leadsTo = "Shelf_Pantry"});
    serveTheQueue(player);
    standInTheWay(player, overlaps, "in the doorway", {{-2, 0, 0.9f}});
    serveTheQueue(player);
    // Between the pantry shelf's back and the cold drinks.
    standInTheWay(player, overlaps, "in the aisle", {.spot = {0.2f, 0, 8.3f}, .leadsTo = "Shelf_Fridge"});
    serveTheQueue(player);
    standInTheWay(player, overlaps, "at the head of the queue", {shopPlan::lanes[0].position, 0.1f});
    serveTheQueue(player);
    standInTheWay(player, overlaps, "on the pavement",
                  {.spot = {-5, 0, townPlan::footwayZ + 0.6f}, .onTheStreet = true});
    serveTheQueue(player);
    // On the shop fronts' side of the walkers' lane, where it passes the bicycle's bay: too near the fronts for anyone
    // to pass on that side, so that those going by pass between the grocer and the bicycle.
    standInTheWay(player, overlaps, "beside the bicycle",
                  {.spot = townPlan::bicycleSpot.position + worldForward * 2.2f,
                   .within = 0.15f,
                   .onTheStreet = true,
                   .beside = world().findTagged("bicycle"),
                   .facing = worldRight});
    pushIntoTheBicycle(player);

    for (const Overlaps* each : {&overlaps, &drawn, &drawnElsewhere})
        for (const auto& [kind, depth] : each->worst)
            player.note(kind, depth);
    player.note("fastest_figure_beside_its_walker", paces.fastest);
}

const Run ways{"ways",
               "Seven wait at the till, and the grocer stands in the shoppers' ways: nobody walks through anybody",
               playWays};

} // namespace
} // namespace pantry
