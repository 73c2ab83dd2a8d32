#pragma once

#include "engine/core/Object.h"

namespace pantry {

class Customer;

/// The trigger round the queue: it works the entry gate, and saves what each waiting shopper carries.
class CheckCustomer : public Component {
public:
    static inline Ref<CheckCustomer> instance;

    int TotalCustomer = 0;
    /// Those inside the trigger, in order of entry.
    std::vector<Ref<Customer>> customers;
    /// Shoppers of the saved queue who have yet to walk back in. Saving before they have would drop them.
    int awaited = 0;

    /// Saves the shoppers who have yet to pay.
    void SaveCarryItems();
    void LoadCarryItems(Customer& customer, int index);
    /// Stops counting everyone inside.
    void forgetEveryone();

    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace pantry
