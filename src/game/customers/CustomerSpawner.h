#pragma once

#include "engine/core/Object.h"
#include "game/shop/ShopController.h"

#include <optional>

namespace pantry {

class CheckCustomer;
class Customer;

/// Sends shoppers along the street without end, and keeps the checkout queue.
class CustomerSpawner : public Component {
public:
    struct CashCounterLane {
        Ref<Object> position;
        bool isEmpty = true;
    };

    static inline Ref<CustomerSpawner> instance;

    std::vector<Template> Customers;
    std::vector<Ref<Object>> SpawnPostion;
    std::vector<Ref<Object>> SpawnPostionRight;
    Ref<Object> FinalDestination;      ///< The exit of those who come from the left, and of restored shoppers.
    Ref<Object> CustomerDesPointRight; ///< The exit of those who come from the right.
    Ref<Object> CounterSpawnPos;       ///< Where the saved queue reappears.
    /// The gate stays shut while the queue is within one of this many.
    std::vector<Ref<Object>> CashCountPoints;
    /// Lane 0 is at the counter.
    std::vector<CashCounterLane> cashCounterLane;
    Ref<CheckCustomer> checkCustomer;
    /// A street that holds this many shoppers has no room for more: the next comes out once one of them has gone.
    static constexpr std::size_t mostInTheStreet = 16;

    /// Those who have finished shopping, in lane order.
    std::vector<Ref<Customer>> waitingCustomer;
    bool CanShop = true;         ///< The gate: the next shopper at the shop front may come in.
    Ref<Customer> spawncustomer; ///< The shopper restored last.
    int SpawnCounter = 0;
    int TotalCustomerCounter = 0;

    /// Takes the first free lane; empty if there is none.
    Ref<Object> GetAvailableCashCount();
    /// Moves the queue up once the shopper at its head has paid.
    void UpdateCashLane();
    /// Empties the queue, its lanes and its save, abandons the running checkout and sends everyone home unbilled.
    void sendQueueAway();

    /// A stocked shelf, or the fallback position when there is none.
    std::optional<AvailablePosition> GetPosition() const;
    std::optional<AvailablePosition> GetChangePosition(std::string_view _id) const;

    void CustomerSpawnSignal(Ref<Object> desPoint);
    /// From a signal until the shopper it sent is a moment on their way: the next signal is ignored until then.
    bool sendingShopper() const { return isCustomerSpawn; }
    /// Brings back one shopper of the saved queue.
    void CheckCounter();
    /// Of the street's two exits, the one that lies most behind a walker, the way it came.
    Ref<Object> exitBehind(const Object& walker) const;

    void onFirstFrame() override;

private:
    Routine spawnLoop();
    Routine spawnShopper();
    void pollDeliveryCall();
    int savedQueueLength() const;
    void freeUnusedLanes();
    void onQueueEmptied();

    Ref<Object> CustomerDesPoint;   ///< The first stop of the next shopper,
    Ref<Object> currentDestination; ///< and of the last one.
    int customerSpwanCounter = 0;   ///< The template used last.
    bool LeftSpawn = true;
    bool isCustomerSpawn = false;

    int CounterCustumers = 0; ///< Shoppers still to restore.
    int counter = 0;          ///< The saved index of the next one.
    Job restoring;
};

} // namespace pantry
