#pragma once

#include "engine/core/Object.h"
#include "game/player/KeepsCharacterInShot.h"

namespace pantry::TarvoScripts {

class PerfectMouseLook;

/// The chase camera. Its object needs a `PerfectMouseLook`, added first, so that a drag swings it round the target.
class BicycleCamera : public Component {
public:
    Ref<Object> target;
    /// Follows the middle of the frame's box, which is what the bicycle spins about in the air.
    bool stuntCamera = false;
    float distance = 20;
    float height = 5;
    float heightDamping = 2;
    float lookAtHeight = 0;
    float rotationSnapTime = 0.3f; ///< Seconds to swing back behind the target.

    void onFirstFrame() override;
    void onLateFrame() override;
    void onDisable() override;

    /// How many passers-by it leaves out of the picture just now, for coming too close to the lens.
    std::size_t leftOutCount() const { return leftOut.size(); }

private:
    void leaveOutPassersBy();
    /// Leaves the rider out while the lens is as near their head as a wall close behind can bring it.
    void leaveOutRider();

    Ref<PerfectMouseLook> perfectMouseLook;
    std::vector<KeepsCharacterInShot::LeftOut> leftOut;
    std::optional<KeepsCharacterInShot::LeftOut> riderLeftOut;
    Vec3 lookAtVector{};
    float usedDistance = 0;
    float yVelocity = 0;
    float zVelocity = 0;
};

/// Enters the chase camera of its object in the registry.
class ChangeBicycleCamera : public Component {
public:
    void onEnable() override;
};

} // namespace pantry::TarvoScripts
