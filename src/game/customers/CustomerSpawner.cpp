#include "game/customers/CustomerSpawner.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "game/customers/CheckCustomer.h"
#include "game/customers/Customer.h"
#include "game/delivery/DliveryController.h"
#include "game/state/GameEvents.h"
#include "game/state/LevelUpgradeHandler.h"
#include "game/state/SaveSystem.h"

namespace pantry {
namespace {

/// Shoppers through the door between one delivery call and the next.
constexpr int visitsPerCall = 5;

/// Whether somebody stands where a shopper would come out, so that the two would be one inside the other.
bool isTaken(Vec3 spot) {
    constexpr float bodyWidth = 0.6f;
    return std::ranges::any_of(world().findAll<Customer>(), [&](const Customer* each) {
        // Where the body is, which may have stepped aside.
        const Object* body = &each->object();
        for (const Object* part : each->object().children())
            if (part->name == "Figure")
                body = part;
        return glm::distance(level(body->position()), level(spot)) < bodyWidth;
    });
}

} // namespace

void CustomerSpawner::onFirstFrame() {
    if (!instance)
        instance = this;
    start(spawnLoop());
    every(30, &CustomerSpawner::pollDeliveryCall);
    checkCustomer->awaited = CounterCustumers = savedQueueLength();
    restoring = every(1, &CustomerSpawner::CheckCounter, 1);
}

std::optional<AvailablePosition> CustomerSpawner::GetPosition() const {
    const ShopController& stock = *ShopController::Instace;
    const auto& positions = stock.reachPosition.empty() ? stock.CheckingPos : stock.reachPosition;
    if (positions.empty())
        return std::nullopt;
    return positions.front();
}

std::optional<AvailablePosition> CustomerSpawner::GetChangePosition(std::string_view _id) const {
    for (const AvailablePosition& position : ShopController::Instace->reachPosition)
        if (position.ID != _id)
            return position;
    return std::nullopt;
}

Routine CustomerSpawner::spawnLoop() {
    for (;;) {
        dice().shuffle(ShopController::Instace->reachPosition);
        if (const auto shelf = GetPosition())
            CustomerSpawnSignal(shelf->pos);
        co_await seconds(2);
    }
}

void CustomerSpawner::CustomerSpawnSignal(Ref<Object> desPoint) {
    if (isCustomerSpawn)
        return;
    isCustomerSpawn = true;
    CustomerDesPoint = desPoint;
    start(spawnShopper());
}

Routine CustomerSpawner::spawnShopper() {
    co_await seconds(2);
    // While something stands in the shoppers' way, those held up turn back; more sent meanwhile would only crowd it.
    while (world().findAll<Customer>().size() >= mostInTheStreet)
        co_await seconds(0.5f);

    customerSpwanCounter = (customerSpwanCounter + 1) % int(Customers.size());
    Ref<Object> from = dice().pick(LeftSpawn ? SpawnPostion : SpawnPostionRight);
    // Somebody who stands where the next would come out: the next comes from the other end of the street, or waits.
    while (isTaken(from->position())) {
        const Ref<Object> other = dice().pick(LeftSpawn ? SpawnPostionRight : SpawnPostion);
        if (!isTaken(other->position())) {
            from = other;
            LeftSpawn = !LeftSpawn;
            break;
        }
        co_await seconds(0.5f);
    }
    Customer& shopper = Customers[customerSpwanCounter].spawn(from->pose()).get<Customer>();
    currentDestination = CustomerDesPoint;
    shopper.SetDestination(currentDestination);
    shopper.Finaldestination = LeftSpawn ? FinalDestination : CustomerDesPointRight;
    LeftSpawn = !LeftSpawn;
    ++SpawnCounter;
    ++TotalCustomerCounter;

    co_await seconds(0.2f + dice().between(1, 3));
    isCustomerSpawn = false;
}

Ref<Object> CustomerSpawner::exitBehind(const Object& walker) const {
    const Vec3 facing = level(walker.forward());
    const auto ahead = [&](const Ref<Object>& exit) {
        return glm::dot(normalizedOrZero(level(exit->position() - walker.position())), facing);
    };
    return ahead(FinalDestination) <= ahead(CustomerDesPointRight) ? FinalDestination : CustomerDesPointRight;
}

void CustomerSpawner::pollDeliveryCall() {
    logInfo("Deliver Call");
    // The stock list is empty while it is rebuilt: a poll that falls in a rebuild misses, and the next one rings.
    if (tutorialDone() && *GameEvents::ItemPick >= visitsPerCall && !ShopController::Instace->availableItems.empty() &&
        LevelUpgradeHandler::instance && LevelUpgradeHandler::instance->takesOrders())
        DliveryController::Instance->showOrderPanel();
}

} // namespace pantry
