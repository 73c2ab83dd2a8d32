/*
 * Looks over the running game about every 1.5 real seconds and fails the run when something wrong
 * has lasted too long. Each look sets the last look's suspicions aside, lets the watchers raise
 * new ones through suspect(), then complains of those that have outlasted their grace. suspect()
 * finds the same suspicion among the earlier ones and carries its time on, so a wrong that is
 * absent at one look starts again from zero. Outside the shop only watchClock() runs.
 */
#include "playtest/monkey/Watchdog.h"

#include "content/scenes/TownPlan.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerSpawner.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/ItemBox.h"
#include "game/shop/OnScreenView.h"
#include "game/state/GameEvents.h"
#include "game/state/GameManager.h"
#include "game/state/SaveSystem.h"
#include "game/store/UIManager.h"
#include "playtest/Delivering.h"
#include "playtest/monkey/Sense.h"

namespace pantry {
namespace {

constexpr float secondsBetweenLooks = 1.5f;

template <class T>
std::vector<T*> tagged(std::string_view tag) {
    std::vector<T*> found;
    for (const Object* object : world().allObjects())
        if (T* component = object->tag == tag ? object->find<T>() : nullptr)
            found.push_back(component);
    return found;
}

bool isOffTheMap(Vec3 place) {
    // The comparison is negated so that a height that is not a number counts as off the map too.
    return !townPlan::bounds.contains(place) || !(place.y > -0.3f);
}

bool isInsideScenery(Vec3 place) {
    // What stops only the bicycle, such as the barrier in the shop door, is no scenery to a walker or a box.
    const auto encloses = [place](const Collider* scenery) {
        return scenery->blocks == allLayers && scenery->contains(place);
    };
    return std::ranges::any_of(physics().sceneryIn({place, place}), encloses);
}

} // namespace

void Watchdog::look(const Player& player) {
    sinceLastLook += frameTime();
    realSinceLastLook += gameClock().realFrameTime;
    if (realSinceLastLook < secondsBetweenLooks)
        return;

    // Must come before the watchers, which fill suspicions afresh while suspect() searches
    // earlier.
    earlier = std::exchange(suspicions, {});
    watchClock(player);
    if (isInShop()) {
        watchPlayer();
        watchBoxes();
        watchShoppers();
    }
    // Cleared only after the watchers, because suspect() adds these times to what it carries over.
    sinceLastLook = realSinceLastLook = 0;

    for (const Suspicion& each : suspicions) {
        if (each.lasted < each.grace)
            continue;
        // Set before fail(), so hasComplained() holds even if fail() does not return.
        complained = true;
        const Vec3 place = each.subject ? each.subject->position() : Vec3();
        const std::string where = each.subject ? fmt::format(": {} at ({:.2f}, {:.2f}, {:.2f})", each.subject->name,
                                                             place.x, place.y, place.z)
                                               : "";
        player.fail(fmt::format("{}{}. {}", each.what, where, describeSituation()));
    }
}

// A suspicion is known by its text and subject together, so two boxes with the same trouble are
// timed apart. The first sighting counts as 0 seconds: a grace of 0 fails at that very look, while
// a grace of 3 needs two further looks, 1.5 seconds each. The text is kept as a view from one look
// to the next, so pass a string literal.
void Watchdog::suspect(bool amiss, float grace, std::string_view what, const Object* subject) {
    if (!amiss)
        return;
    const auto before = std::ranges::find_if(
        earlier, [&](const Suspicion& each) { return each.what == what && each.subject.get() == subject; });
    // Nothing can put itself right while the game stands still, but for the clock itself.
    const float passed = subject ? sinceLastLook : realSinceLastLook;
    suspicions.push_back(
        {const_cast<Object*>(subject), what, grace, before == earlier.end() ? 0 : before->lasted + passed});
}

// These suspicions have no subject, so they are timed in real seconds and still ripen while game
// time stands.
void Watchdog::watchClock(const Player& player) {
    const bool stands = gameClock().scale < 1;
    suspect(stands && !player.sees("SettingsPanel") && !player.sees("Receipt"), 3, "time stands still for no reason");
    suspect(!stands && player.sees("SettingsPanel"), 3, "time runs during the pause");
    suspect(gameClock().holds > 0 && !player.sees("FullScreenAd") && !player.sees("ConsentForm"), 3,
            "time is held for no reason");
    suspect(isInShop() && !Camera::main(), 1, "there is no camera");
    suspect(saveFile().loadFloat(CommonValues::cash) < 0 || prefs().getFloat("Energy") < 0, 0, "the player is in debt");
}

void Watchdog::watchPlayer() {
    const Object& body = walker();
    const bool isElsewhere = OnScreenView::inUse || bicycleSpot().onBike;
    const auto shown = std::ranges::count_if(GameManager::Instance->Characters, &Object::isShown);
    // At a station or on the bicycle no character may be shown; on foot one may. Showing none on
    // foot is not reported here.
    suspect(shown > (isElsewhere ? 0 : 1), 2, "there is a character too many", &body);
    suspect(OnScreenView::inUse && bicycleSpot().onBike, 0, "the player rides at a station", &body);
    suspect(OnScreenView::inUse && !OnScreenView::inUse->isView, 3, "the view never comes back", &body);
    const bool isAtComputer = OnScreenView::inUse && OnScreenView::inUse->isView && OnScreenView::inUse->isComputer;
    suspect(isAtComputer != hud().btn_Leave->object().isActive(), 2.5f, "the store and the computer disagree", &body);
    suspect(isOffTheMap(body.position()), 1, "the player has left the map", &body);
    suspect(body.isActive() && isInsideScenery(body.position() + worldUp * 0.5f), 2, "the player is inside something",
            &body);
    const bool canLetGo = hud().btn_Throw->isShown() || hud().btn_PlacedBox->isShown();
    suspect(boxInHand() && !canLetGo, 2, "a box cannot be put down", &body);
    suspect(boxInHand() && isElsewhere, 2, "a box has come along", &body);
    suspect(isOffTheMap(bicycle().position()), 3, "the bicycle has left the map", &bicycle());
}

void Watchdog::watchBoxes() {
    int carried = 0;
    std::map<std::string_view, int> full;
    for (const BoxHandler* box : tagged<BoxHandler>("itemBox")) {
        const Object& object = box->object();
        if (const auto* contents = object.find<ItemBox>(); contents && contents->Itemcounter == 0)
            ++full[parcelNameOf(contents->product.product)];
        if (box->isPickup) {
            ++carried;
            suspect(!object.isAtOrBelow(GameManager::Instance->holdPoint()), 2, "a box is in other hands", &object);
        } else if (object.isActive() && !object.parent()) {
            // Only loose boxes get this far: one that is carried, inactive or has a parent is not
            // judged by its place.
            const Vec3 place = object.position();
            suspect(isOffTheMap(place) || place.y > 3.4f, 4, "a box is out of reach", &object);
            suspect(isInsideScenery(place), 4, "a box is inside something", &object);
        }
    }
    // The flag converts to 0 or 1, so two carried boxes are a fault even while it is set.
    suspect(carried != int(*GameEvents::isHoldingItem), 1, "the hands are neither full nor empty", &walker());

    // With 2 saved under Flour and one full box of it in the world, 2 > 1, so one is missing;
    // surplus boxes pass. A name without boxes reads as 0, since full[name] creates the entry.
    const auto isMissing = [&](std::string_view name) {
        return !name.starts_with("Shelf") && prefs().getInt(name) > full[name];
    };
    suspect(UIManager::instance->buyItems.empty() && std::ranges::any_of(GameManager::ItemsThatSaveInPP, isMissing), 3,
            "a box that was paid for is nowhere", &walker());
}

void Watchdog::watchShoppers() {
    for (const Customer* shopper : tagged<Customer>("Customer")) {
        const Object* body = &shopper->object();
        // Each of the three states has its own text, so a shopper who moves from one to the next
        // is timed afresh.
        suspect(shopper->isLeaving(), 90, "a shopper never gets home", body);
        suspect(!shopper->isLeaving() && !shopper->isQueued(), 150, "a shopper never finishes", body);
        suspect(shopper->isQueued() && !shopper->hasArrived() && !shopper->isAtTill, 60,
                "a shopper never reaches the queue", body);
    }
    const CustomerSpawner& spawner = *CustomerSpawner::instance;
    const auto& queue = spawner.waitingCustomer;
    suspect(!spawner.CanShop && queue.empty() && tutorialDone(), 100, "nobody may come in", &spawner.object());
    // front() needs a queue that is not empty. The suspicion belongs to the shopper in front, so
    // the count restarts when another takes that place.
    if (!queue.empty())
        suspect(!queue.front()->isAtTill, 60, "the head of the queue is never served", &queue.front()->object());
}

} // namespace pantry
