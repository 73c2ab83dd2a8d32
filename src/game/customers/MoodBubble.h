#pragma once

#include "engine/core/Object.h"
#include "engine/render/Mesh.h"

namespace pantry {

class Customer;

/// Pops a bubble up beside a shopper's head when they have paid, or are cross.
class MoodBubble final : public Component {
public:
    struct Signs {
        MeshPtr happy, delighted, angry;
    };

    MoodBubble(Customer& shopper, Signs signs);

    void onLateFrame() override;

private:
    /// Null while there is nothing to show.
    const MeshPtr* sign() const;

    Ref<Customer> shopper;
    Signs signs;
    Ref<Object> bubble;
    const MeshPtr* showing = nullptr;
    float age = 0;
};

} // namespace pantry
