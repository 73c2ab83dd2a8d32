/*
 * Keeps the checkout queue. Newcomers claim the first free lane, waitingCustomer holds the
 * shoppers in lane order, and whenever that list shrinks the lanes past its end are freed. A saved
 * queue is rebuilt by CheckCounter, one shopper a call, until none is left to restore.
 */
#include "game/customers/CustomerSpawner.h"

#include "engine/storage/Prefs.h"
#include "game/checkout/CashCounter.h"
#include "game/checkout/CustomerBuyProduct.h"
#include "game/customers/CheckCustomer.h"
#include "game/customers/Customer.h"
#include "game/delivery/DliveryController.h"
#include "game/state/GameManager.h"

namespace pantry {

Ref<Object> CustomerSpawner::GetAvailableCashCount() {
    const auto lane = std::ranges::find(cashCounterLane, true, &CashCounterLane::isEmpty);
    if (lane == cashCounterLane.end())
        return nullptr;
    lane->isEmpty = false;
    return lane->position;
}

void CustomerSpawner::UpdateCashLane() {
    logInfo("Customer Enter Counter Checking ");
    if (!waitingCustomer.empty())
        waitingCustomer.erase(waitingCustomer.begin());

    // With the head erased, each index is one lower than before: whoever stood in place 2 now
    // heads for place 1.
    for (std::size_t i = 0; i < waitingCustomer.size(); ++i) {
        waitingCustomer[i]->takePlaceInLine(i);
        waitingCustomer[i]->OnAnimationStates("Walking");
    }
    freeUnusedLanes();
    if (waitingCustomer.empty())
        onQueueEmptied();
}

void CustomerSpawner::sendQueueAway() {
    CashCounter::instance->customerDealing->abandon();

    float delay = 0;
    // The exchange empties the member before anyone leaves, so freeUnusedLanes below frees every
    // lane. Departures are staggered: 0, 0.5, 1 seconds and so on.
    for (const Ref<Customer> shopper : std::exchange(waitingCustomer, {})) {
        shopper->leaveAfter(delay);
        delay += 0.5f;
    }
    checkCustomer->forgetEveryone();
    CanShop = true;
    freeUnusedLanes();
    onQueueEmptied();
}

void CustomerSpawner::freeUnusedLanes() {
    // With three waiting and five lanes, lanes 3 and 4 become free and lanes 0 to 2 are left as
    // they are.
    for (std::size_t i = waitingCustomer.size(); i < cashCounterLane.size(); ++i)
        cashCounterLane[i].isEmpty = true;
}

void CustomerSpawner::onQueueEmptied() {
    logInfo("line is Empty..");
    if (DliveryController::Instance)
        DliveryController::Instance->onQueueEmptied();
    if (prefs().getInt("SATISFIED_CUSTOMER") >= CashCounter::shoppersPerDay) {
        GameManager::Instance->EndDaybttn->show();
        GameManager::Instance->EndDayPopup->show();
    }
}

int CustomerSpawner::savedQueueLength() const {
    const int saved = prefs().getInt("CounterCustomer");
    // Restored shoppers use the templates from index 1 up.
    const int room = std::min(int(cashCounterLane.size()), int(Customers.size()) - 1);
    if (saved > room)
        logWarning("\"CounterCustomer\" is {}, but the queue holds only {}.", saved, room);
    return std::min(saved, room);
}

void CustomerSpawner::CheckCounter() {
    if (CounterCustumers < 1) {
        logInfo("Cancel invoke");
        restoring.stop();
        return;
    }
    // The template index counts down while the saved index counts up: with three to restore,
    // templates 3, 2 and 1 get the saved baskets 0, 1 and 2.
    Customer& shopper = Customers[CounterCustumers--].spawn(CounterSpawnPos->pose()).get<Customer>();
    shopper.Finaldestination = FinalDestination;
    shopper.GetNextPoint();
    shopper.Basket->show();
    spawncustomer = shopper;
    checkCustomer->LoadCarryItems(shopper, counter++);
}

} // namespace pantry
