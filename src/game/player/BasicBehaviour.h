#pragma once

#include "engine/core/Component.h"

namespace pantry {

class Animator;
class Body;
class GenericBehaviour;
class ThirdPersonOrbitCamBasic;

enum class SwitchControl { Tps, Fps };

/// The core of a walking character: reads the stick, tests for ground, and lets one behaviour at a time drive the body.
/// Its object also has a `Body`, a `CapsuleCollider` and an `Animator`.
class BasicBehaviour : public Component {
public:
    static constexpr std::string_view hFloat = "H";
    static constexpr std::string_view vFloat = "V";
    static constexpr std::string_view groundedBool = "Grounded";

    Ref<Object> playerCamera;
    SwitchControl switchControl = SwitchControl::Tps;
    float turnSmoothing = 0.06f; ///< The share of a turn made in each physics step.
    float sprintFOV = 100;
    std::string sprintButton = "Sprint";

    float GetH() const { return h; }
    float GetV() const { return v; }
    /// Empty in first person.
    Ref<ThirdPersonOrbitCamBasic> GetCamScript() const { return camScript; }
    Body& GetRigidBody() const { return *rBody; }
    Animator& GetAnim() const { return *anim; }
    int GetDefaultBehaviour() const { return defaultBehaviour; }

    void SubscribeBehaviour(GenericBehaviour& behaviour);
    void RegisterDefaultBehaviour(int code);
    /// Takes over from the default behaviour, but from no other.
    void RegisterBehaviour(int code);
    void UnregisterBehaviour(int code);
    bool IsCurrentBehaviour(int code) const { return currentBehaviour == code; }

    /// Both return whether anything changed.
    bool OverrideWithBehaviour(GenericBehaviour& behaviour);
    bool RevokeOverridingBehaviour(GenericBehaviour& behaviour);
    /// Whether that behaviour overrides, or without one, whether any does.
    bool IsOverriding(const GenericBehaviour* behaviour = nullptr) const;

    /// The lock keeps the current behaviour driving through something that must not be cut short, such as a jump.
    void LockTempBehaviour(int code);
    void UnlockTempBehaviour(int code);
    /// Whether a behaviour other than this one holds the lock.
    bool GetTempLockStatus(int code = 0) const { return behaviourLocked != 0 && behaviourLocked != code; }

    virtual bool IsSprinting() const { return sprint && IsMoving() && CanSprint(); }
    bool CanSprint() const;
    bool IsMoving() const { return h != 0 || v != 0; }
    bool IsHorizontalMoving() const { return h != 0; }
    bool IsGrounded() const;

    Vec3 GetLastDirection() const { return lastDirection; }
    void SetLastDirection(Vec3 direction) { lastDirection = direction; }
    /// Turns the body one step towards the last direction, upright.
    void Repositioning();
    /// Turns the body one step towards a direction.
    void turnTowards(Vec3 direction);

    void onCreate() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onLateFrame() override;

private:
    /// Calls a step on whichever behaviours drive now, and says whether there were any.
    bool drive(void (GenericBehaviour::*step)());
    void updateSprintView();

    float h = 0;
    float v = 0;
    int currentBehaviour = 0;
    int defaultBehaviour = 0;
    int behaviourLocked = 0;
    Vec3 lastDirection{};
    Ref<Animator> anim;
    Ref<ThirdPersonOrbitCamBasic> camScript;
    bool sprint = false;
    bool changedFOV = false;
    std::vector<Ref<GenericBehaviour>> behaviours;
    std::vector<Ref<GenericBehaviour>> overridingBehaviours;
    Ref<Body> rBody;
    Vec3 colExtents{};
};

} // namespace pantry
