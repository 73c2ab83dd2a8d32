#pragma once

#include "game/bicycle/BicycleController.h"

namespace pantry {
class Image;
class Text;
} // namespace pantry

namespace pantry::TarvoScripts {

/// Whether the rider is on the bicycle, beside it or thrown off it. It sits beside the controller.
class BicycleStatus : public Component {
public:
    bool onBike = true;
    bool dislodged = false;
    float impactThreshold = 0; ///< A collision faster than this throws the rider off.
    Template ragdollTemplate;  ///< Without one nothing does.
    Ref<Object> instantiatedRagdoll;
    Ref<Object> inactiveColliders; ///< What the bicycle lies on while nobody holds it up.

    /// Whether what the bicycle runs into now, if it stands still, throws the rider off.
    bool wouldThrowRider() const;
    /// Undoes a throw at once, which switches the controller on. It does nothing if there was none.
    void putRiderBack();
    /// 1 takes the bicycle off its stand, 0 parks it.
    Routine BikeStand(int instruction);

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onCollisionEnter(const Contact& contact) override;
    void onPhysicsStep() override;
    /// What a wheel, a body of its own, runs into.
    void onWheelKnock(const Contact& contact);

private:
    /// Whether a rider sits on it and rides, so that a crash would throw them off.
    bool carriesRider() const;
    void followDislodged();
    void throwRider();
    void seatRider();
    void setTyresSolid(bool solid) const;
    void setRoll(float degrees, float share = 1) const;
    void startStand(bool riding);

    Ref<BicycleController> bicycleController;
    Ref<Body> rb;
    bool prevOnBike = false;
    bool prevDislodged = false;
    float speedBeforeStep = 0;
    Job stand;
};

/// Passes what its wheel runs into on to the frame's status, since a wheel met at a slant reaches a wall before the
/// frame does. It sits on each wheel.
class WheelKnocks final : public Component {
public:
    Ref<BicycleStatus> status;

    void onCollisionEnter(const Contact& contact) override { status->onWheelKnock(contact); }
};

/// Tells the rider, on the sprint button, while the bicycle is fast enough for a crash to throw them off: it turns
/// red and says so.
class SpeedWarning : public Component {
public:
    Ref<BicycleStatus> status;
    Ref<Image> face;
    Ref<Text> caption;
    Color calm, alarmed;
    std::string calmWords, alarmedWords;

    void onEnable() override { show(false); }
    void onLateFrame() override { show(status->wouldThrowRider()); }

private:
    void show(bool fast);
};

/// Swaps the riding buttons for the one that gets back on while the rider is thrown off.
class RecoveryPrompt : public Component {
public:
    Ref<BicycleStatus> status;
    Ref<Object> whileRiding;
    Ref<Object> whileThrown;

    void onLateFrame() override {
        whileRiding->setShown(!status->dislodged);
        whileThrown->setShown(status->dislodged);
    }
};

} // namespace pantry::TarvoScripts
