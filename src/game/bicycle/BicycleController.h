#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Object.h"
#include "game/bicycle/WayPointSystem.h"

namespace pantry {
class Body;
class Joint;
} // namespace pantry

namespace pantry::TarvoScripts {

/// The parts that are seen to move.
struct CycleGeometry {
    Ref<Object> handles;
    Ref<Object> lowerFork;
    Ref<Object> fWheelVisual; ///< Steers; its first child spins.
    Ref<Object> RWheel;
    Ref<Object> crank;
    Ref<Object> lPedal, rPedal;
    Ref<Object> fGear, rGear; ///< Either may be absent.
};

struct PedalAdjustments {
    float crankRadius = 0;
    Vec3 lPedalOffset{}, rPedalOffset{}; ///< The middle of each pedal's circle.
    float pedalingSpeed = 0;
};

struct WheelFrictionSettings {
    /// The colliders whose materials take the frictions.
    Ref<Collider> fPhysicMaterial, rPhysicMaterial;
    Vec2 fFriction{1}, rFriction{1}; ///< Static and dynamic. The larger their sum, the less a wheel skids sideways.
};

struct AirTimeSettings {
    bool freestyle = false; ///< The stick spins the bicycle in the air, and it rights itself gently.
    float airTimeRotationSensitivity = 0;
    float heightThreshold = 0; ///< Of a point 1 m above the frame, beyond which it may spin.
    float groundSnapSensitivity = 0;
};

/// Rides the bicycle: turns the stick and buttons into forces on the frame and its two jointed wheels, holds it
/// upright, and moves its parts to match. Its object has a `Body` and a `BoxCollider`.
class BicycleController : public Component {
public:
    // Set by the scene.
    CycleGeometry cycleGeometry;
    Ref<Object> fPhysicsWheel, rPhysicsWheel; ///< Each with a `Body`, a `Joint` and a `SphereCollider`.
    WheelFrictionSettings wheelFrictionSettings;
    Curve accelerationCurve; ///< Newtons by throttle. Positive throughout: it also brakes and reverses.
    Curve steerAngle;        ///< Degrees at full lock, by speed.
    float axisAngle = 0;     ///< Degrees that the fork tilts at full lock.
    Curve leanCurve;         ///< Degrees by lean axis.
    float torque = 0;
    float topSpeed = 0;
    float relaxedSpeed = 1; ///< The share of `topSpeed` without sprinting.
    float reversingSpeed = 0;
    Vec3 centerOfMassOffset{};
    float oscillationAmount = 0; ///< Degrees of sway from pedalling.
    float oscillationAffectSteerRatio = 0;
    PedalAdjustments pedalAdjustments;
    bool groundConformity = false;
    bool inelasticCollision = false; ///< The wheels do not bounce after a landing.
    bool wheelieToggle = false;
    float bunnyHopStrength = 0; ///< Metres per second at full charge.
    WayPointSystem wayPointSystem;
    AirTimeSettings airTimeSettings;

    Ref<Body> rb, fWheelRb, rWheelRb;

    // What the rider asks for.
    float customSteerAxis = 0;
    float customAccelerationAxis = 0;
    float customLeanAxis = 0;
    float rawCustomAccelerationAxis = 0;
    bool wheelieInput = false;
    int bunnyHopInputState = 0; ///< 1 while held, -1 in the frame of the release.

    // What the bicycle is doing.
    float wheeliePower = 0;
    float bunnyHopAmount = 0; ///< The charge, from 0 to 1.
    float currentTopSpeed = 0;
    float pickUpSpeed = 0;      ///< How hard the rider sways, from 0.1 to 1.
    float cycleOscillation = 0; ///< Degrees of roll from the sway.
    float turnLeanAmount = 0;
    bool isReversing = false;
    bool isAirborne = false;
    bool stuntMode = false;
    float crankSpeed = 0; ///< The crank's angle, in degrees.
    float crankCurrentQuat = 0, crankLastQuat = 0;
    float restingCrank = 0;
    Vec3 lastVelocity{}, deceleration{}, lastDeceleration{}; ///< Of the front wheel.

    /// Metres per second along the frame; negative backwards.
    float forwardSpeed() const;
    float GroundConformity(bool toggle);
    /// Straightens the handlebar and stops the wheels.
    void Reset();

    /// Moves `axis` towards full deflection while the named axis is pushed, and back to 0 while it is not.
    static float CustomInput(std::string_view name, float& axis, float sensitivity, float gravity, bool isRaw);
    /// The same for a recorded push.
    static float WayPointInput(float instruction, float& axis, float sensitivity, float gravity, bool isRaw);

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onDisable() override;

private:
    void readControls();
    void record();
    void playBack();
    void chargeOrHop();
    Routine DelayBunnyHop();

    bool canPedal() const { return !isAirborne && !isBunnyHopping; }
    void steer(float speed, Vec3 angles);
    void drive(float speed);
    void sway(float speed);
    void grip(Body& wheel, Collider& tyre, Vec2 friction);
    void absorbLanding();
    void senseGround();
    void holdUpright();
    void wheelie();

    void turnFrontParts(float speed, float heading);
    void turnCrank();

    bool sprint = false;
    bool isBunnyHopping = false;
    float oscillationSteerEffect = 0;
    float groundZ = 0;
    int impactFrames = 0;
    Quat initialHandlesRotation = noRotation;
    Quat initialLowerForkLocalRotaion = noRotation;
    Ref<Joint> fPhysicsWheelConfigJoint;
};

/// Enters the controller of its object in the registry.
class ChangeCycleController : public Component {
public:
    void onEnable() override;
};

} // namespace pantry::TarvoScripts
