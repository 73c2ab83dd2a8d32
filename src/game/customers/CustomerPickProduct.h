#pragma once

#include "engine/core/Object.h"

namespace pantry {

class Customer;
class ItemSheft;

/// A trigger at a shelf that hands a shopper one unit and sends them to the queue.
class CustomerPickProduct : public Component {
public:
    Ref<ItemSheft> itemSheft;
    Ref<Customer> customer;
    bool isPick = false;

    void onTriggerEnter(Collider& other) override;

private:
    Routine pickOneUnit();
    void sendToQueue();
};

} // namespace pantry
