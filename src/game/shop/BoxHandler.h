#pragma once

#include "engine/core/Object.h"
#include "engine/core/Tween.h"

#include <optional>

namespace pantry {

class Animator;
class Dustbin;

/// One slot of the delivery crate. Its unit is the anchor's first child.
struct boxSpace {
    Ref<Object> space;
    bool isEmpty = true;
};

/// Anything the player can pick up, carry and throw: a product box, or the delivery crate. Its object has a `Body`,
/// a solid `BoxCollider` and an `OutlineHandler`.
class BoxHandler : public Component {
public:
    Ref<Animator> boxAnim; ///< With the parameter "isOpen".
    bool isEmptyCrate = false;
    bool CanOpen = true;
    bool CanPickup = true;
    std::vector<pantry::boxSpace> boxSpace;

    Ref<Object> itemHolder;
    bool _isBoxOpen = false;
    bool isPickup = false; ///< It is in the player's hands.

    void OnPickBox();
    void OnThrow();
    void OpenBox(bool isOpen);
    /// Gives up the box buttons, unless another box has them.
    void DisableListners();
    void ClearCrate();
    void AssignAgainAfterCharSelect();
    void CheckBoxDestoryied();

    /// Whether it can be bumped into, aimed at and tapped.
    void setSolid(bool solid) const;
    /// A product box with nothing left in it, that is not yet on its way into the bin.
    bool isRubbish() const;
    /// Whether, lifted from where it lies into the hands, it would pass through a walker who stands between them:
    /// nobody reaches for a box through somebody. One beside it, level with it or beyond, is no hindrance, and gives
    /// ground to it as it comes up. Once judged to be between, they must be clearly out of the way before it can be
    /// lifted again.
    bool isBehindSomebody();

    /// The units still in a product box, those on their way to a shelf aside: the shelf already counts them.
    int unitsLeft() const;
    /// Where it lies, or nothing while it is in the hands.
    std::optional<Vec3> lyingAt() const;
    /// Makes a fresh box one that was picked up before, with only some of its units. Returns how many it has.
    int keepWith(int units);
    /// Whether it has been in the player's hands, or is one they had before: no longer a delivery waiting for them.
    bool wasCollected() const { return collected; }

    void onEnable() override { AssignAgainAfterCharSelect(); }
    void onFirstFrame() override { every(1, &BoxHandler::settle); }
    void onDisable() override { DisableListners(); }
    void onLateFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    static inline Ref<BoxHandler> buttonOwner;
    static constexpr const char* binAdvice = "Throw empty box in dustbin";
    static constexpr float readingTime = 5; ///< Seconds.

    void retireBinAdvice();
    void takeButtons();
    void onReachedHands();
    void adviseAfterThrow();
    void settle();
    void freeFromScenery();
    void remember() const;
    Routine ChangeWeight(float mass);
    Routine DestroyBox(Ref<Dustbin> bin);

    Tween lift;
    bool collected = false; ///< It no longer counts among the parcels that are owed, but is kept by itself.
    bool binned = false;
    float lyingHeight = 0;     ///< Above which, lying about, it is in nobody's way.
    mutable Vec3 savedAt{};    ///< Where it lay when it was last saved.
    Ref<const Object> between; ///< The walker last judged to stand between it and the hands.
};

} // namespace pantry
