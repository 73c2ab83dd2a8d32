#pragma once

#include "engine/core/Object.h"

namespace pantry {

class Customer;

/// A trigger ahead of a shopper, who stops for whoever is in the way.
class NextCustomerDetector : public Component {
public:
    Ref<Customer> customer;
    /// Seconds before walking on regardless: the other may be waiting too, or have vanished at the exit.
    float patience = 0.8f;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void walkOn();

    bool holding = false;
    Job patienceRunsOut;
};

} // namespace pantry
