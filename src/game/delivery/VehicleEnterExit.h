#pragma once

#include "engine/core/Object.h"

namespace pantry {

class BoxHandler;

/// The bicycle's spot: the crate goes on the rack here, and the player gets on and off. Its object has an
/// `OutlineHandler` and a trigger that is both the thing to aim at and the thing to ride into.
class VehicleEnterExit : public Component {
public:
    Ref<Object> bicycle; ///< With its `Body`, its controller and the `LineView` of the route.
    Ref<Object> biCycleCamera;
    Ref<Object> biCycleCharacter;
    Ref<Object> CharacterControl;
    Ref<Object> CycleControl;
    Ref<Object> PlacedPoint;  ///< The crate's place on the rack.
    Ref<Object> BikePlacePos; ///< How the bicycle stands when parked.
    Ref<Object> Particle;     ///< Marks the spot.

    Ref<BoxHandler> HoldingCrate;
    /// Metres from the spot within which a rider that it waits for is home, as if they had ridden into the trigger,
    /// when they slow there or head into the bay. None if 0.
    float arrivalReach = 0;
    bool isSit = false; ///< A whole order is on the rack, ready to ride.
    bool onBike = false;

    /// Puts the carried crate on the rack, with the whole order in it or without.
    void PlaceCrate();
    void EmptyPlaceCrate();
    /// Brings the crate back to the rack from wherever it is.
    void PlaceCrateonCancel();
    /// Gets on, or off.
    void OnVehicle(bool isVahicle);
    void delay();

    void setArmed(bool armed) const;
    bool isArmed() const;
    void showRoute(bool shown) const;
    /// Shows the button that gets on, and binds it unless it is bound already.
    void offerRide();

    /// Whether a rider `toBay` away from the spot (level, in metres), moving at `velocity`, has come to it within
    /// `reach`: slowed down there, or heading into it rather than riding by.
    static bool comesToBay(Vec3 toBay, Vec3 velocity, float reach);
    /// Metres per second below which a rider within reach has stopped at the bay.
    static constexpr float slowingSpeed = 1.5f;
    /// The least cosine between the way a rider moves and the way to the bay for them to be heading into it.
    static constexpr float headingInto = 0.8f;

    void onEnable() override { Particle->hide(); }
    void onFirstFrame() override { isSit = false; }
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void putOnRack(float duration);
    /// Also gives the order its full time again.
    void loadCarriedCrate();
    void parkRider();
    void mount();
    void dismount();
    Routine ResetVehicle();

    Job parking;
};

} // namespace pantry
