/*
 * Counts the shoppers inside the queue's trigger, opens or shuts the spawner's `CanShop` by that
 * count, and keeps a saved copy of the baskets. Entering and leaving update `customers` and
 * `TotalCustomer` together and then save, except while `awaited` shows that restored shoppers are
 * still walking in. `LoadCarryItems` is the way back: it refills one shopper's basket from the
 * record with its index.
 */
#include "game/customers/CheckCustomer.h"

#include "engine/physics/Collider.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerSpawner.h"
#include "game/state/GameManager.h"
#include "game/state/MarketProducts.h"

#include <nlohmann/json.hpp>

namespace pantry {
namespace {

SaveFile basketFile() {
    return saveFile("CarryItemsData");
}

std::string basketKey(int index) {
    return fmt::format("Customer_{}_CarryItems", index);
}

/// Puts a saved unit back into the basket. False if there is no room for it, or no such product.
bool restoreUnit(Customer& customer, const Json& record) {
    const ShopProduct* entry = GameManager::Instance->marketItems->find(ShopItem(record.value("product", -1)));
    // The basket's size is also the index of the next free place, so it is checked before it is
    // used below. A unit left out leaves no gap.
    if (!entry || !isProduct(entry->product) || customer.CarryItems.size() >= customer.placePosition.size())
        return false;
    Object& unit = entry->item.spawnOn(*customer.placePosition[customer.CarryItems.size()]);
    unit.get<Collider>().setEnabled(false);
    // The price comes from the current product entry, not from the saved record.
    customer.CarryItems.emplace_back(entry->product, unit, entry->Price);
    return true;
}

} // namespace

void CheckCustomer::onCreate() {
    if (!instance)
        instance = this;
}

void CheckCustomer::onTriggerEnter(Collider& other) {
    Customer* shopper = Customer::of(other);
    if (!shopper)
        return;
    ++TotalCustomer;
    CustomerSpawner& spawner = *CustomerSpawner::instance;
    // With five points, `CanShop` holds for up to three shoppers and goes off at the fourth. The
    // cast comes before the subtraction, so an empty list gives -1 and does not wrap round.
    spawner.CanShop = TotalCustomer < int(spawner.CashCountPoints.size()) - 1;
    customers.push_back(shopper);
    // With three awaited, the first two arrivals save nothing and the third writes the whole
    // queue.
    awaited = std::max(awaited - 1, 0);
    if (awaited == 0)
        SaveCarryItems();
}

void CheckCustomer::onTriggerExit(Collider& other) {
    const Customer* shopper = Customer::of(other);
    // Someone dropped by `forgetEveryone` may still walk out later; finding no entry keeps the
    // count from going below zero.
    if (!shopper || std::erase(customers, shopper) == 0)
        return;
    --TotalCustomer;
    CustomerSpawner::instance->CanShop = true;
    SaveCarryItems();
}

void CheckCustomer::forgetEveryone() {
    customers.clear();
    TotalCustomer = awaited = 0;
    SaveCarryItems();
}

void CheckCustomer::SaveCarryItems() {
    int saved = 0;
    for (const Ref<Customer>& shopper : customers) {
        // Shoppers passed over use up no number: one who has paid followed by two waiting gives
        // keys 0 and 1, and a count of 2.
        if (!shopper || shopper->isCustomerDeal || shopper->isLeaving())
            continue;
        basketFile().saveJson(basketKey(saved), shopper->CarryItems);
        shopper->basketSaved = true;
        logInfo("CarryItems saved for Customer {}.", saved);
        ++saved;
    }
    prefs().setInt("CounterCustomer", saved);
    GameManager::Instance->unitsAwayChanged();
    if (customers.empty())
        logWarning("Invalid customer index. Cannot save data.");
}

void CheckCustomer::LoadCarryItems(Customer& customer, int index) {
    // Marked as already indoors, so that `Customer::passEntrance` does not treat it as a newcomer
    // and shut the gate.
    customer.EnterAtShop = true;
    customer.basketSaved = true;
    customer.CarryItems.clear();
    const std::string key = basketKey(index);
    const bool found = basketFile().loadJson(key, [&](const Json& records) {
        for (const Json& record : records)
            if (!restoreUnit(customer, record))
                logWarning("\"{}\" holds a unit that is unknown or does not fit; it is left out.", key);
    });
    if (!found)
        logInfo("No saved data found for Customer {}.", index);
}

} // namespace pantry
