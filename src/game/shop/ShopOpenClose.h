#pragma once

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"

namespace pantry {

class Animator;

/// The sign on the door. Its object has an `OutlineHandler` and the `Collider` that the player aims at.
class ShopOpenClose : public Component {
public:
    static inline PerRun<bool> isOpen{false};

    Ref<Object> Open; ///< The two faces.
    Ref<Object> Close;
    Ref<Animator> animator; ///< With the state "OpenShop".

    void OnShopHandler();

    void onFirstFrame() override { start(SetOpen()); }

private:
    Routine SetOpen();
};

} // namespace pantry
