#pragma once

#include "engine/core/Object.h"

namespace pantry {

class DeliverOrder;
struct Bicycle;
struct Gameplay;

/// The bicycle, its spot and its crate, the houses that order, and the panels of an order (`DeliveryScreens.h`).
/// Call it after the heads-up display and the checkout are built.
void buildDelivery(Gameplay& scene);

/// Metres from the bicycle's bay within which a rider on the way back is home: the gauge is full there.
inline constexpr float bayReach = 4;

// The parts of `buildDelivery`.

/// `underWay` is shown from the acceptance of an order to its end.
void buildBicycleSpot(Gameplay& scene, const Bicycle& bicycle, Object& underWay);
std::vector<Ref<DeliverOrder>> buildDestinations(Gameplay& scene, const Bicycle& bicycle, Object& shopPoint);

} // namespace pantry
