#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Object.h"

namespace pantry {

class CashCounter;
class Customer;

/// The trigger at the head of the queue: it runs one shopper's checkout from arrival to departure.
class CustomerBuyProduct : public Component {
public:
    Ref<CashCounter> cashCounter;
    /// One spot on the counter for each unit.
    std::vector<Ref<Object>> placePosition;
    Ref<Object> ItemBag;
    Ref<Object> BagTarget; ///< Where scanned products fly to.
    SoundPtr waitingSound;
    float waitingTime = 15; ///< Seconds between two waiting sounds.

    Ref<Customer> customer;
    bool isReaced = false; ///< A shopper stands at the counter.
    std::vector<Ref<Object>> CounterObject;
    float productPrice = 0; ///< What the unit laid down last cost on its shelf.

    Routine FirstCustomer();
    Routine PickItem();
    void BasketHide();
    void SaveParcel(const std::string& Id);
    /// Drops the running checkout, if there is one, and clears the counter. The shopper is not billed.
    void abandon();

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void beginIfShopperIsDue();
    Routine layGoodsDown();
    Routine scanGoods();
    Routine takePayment();
    Routine payUnaided(bool byCard);
    void closePayment();
    void clearCounter();
    void seeShopperOff();

    std::vector<Ref<Customer>> inReach;
    float timer = 0;
    Job checkout;
};

} // namespace pantry
