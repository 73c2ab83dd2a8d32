#pragma once

#include "engine/core/Object.h"
#include "game/player/KeepsCharacterInShot.h"
#include "game/player/PeopleAtTheLens.h"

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
    /// After every late frame, walkers having stepped their figures: people are judged as they will be drawn.
    void onLastFrame() override;
    void onDisable() override;

    /// How many people it fades out of the picture just now, wholly or in part, for coming too close to the lens.
    std::size_t leftOutCount() const { return people.fadedCount(); }
    const PeopleAtTheLens& others() const { return people; }
    /// How many ways it looked along for room behind the rider in its last frame.
    int lookedForRoom() const { return looksForRoom; }

private:
    /// Where the camera may look from, beside `wanted` where a wall stands close behind the rider.
    float headingWithRoom(Vec3 from, float wanted, float current);
    void leaveOutPassersBy();
    /// Fades the rider out while the lens is as near their head as a wall close behind can bring it.
    void leaveOutRider();

    Ref<PerfectMouseLook> perfectMouseLook;
    PeopleAtTheLens people;
    Vec3 lookAtVector{};
    float usedDistance = 0;
    float yVelocity = 0;
    float zVelocity = 0;

    /// A look round for room, under way over a few frames.
    struct Search {
        float wanted = 0;   ///< The heading it looks round from.
        float nearSide = 1; ///< The side it looks to first, the one the camera stands on.
        int next = 0;       ///< The next way to look along.
        float roomiestTurn = 0;
        float most = 0;
    };
    std::optional<Search> search;
    /// Degrees round from the wanted heading of the way found last with room, or of the roomiest.
    std::optional<float> foundTurn;
    int looksForRoom = 0;
};

/// Enters the chase camera of its object in the registry.
class ChangeBicycleCamera : public Component {
public:
    void onEnable() override;
};

} // namespace pantry::TarvoScripts
