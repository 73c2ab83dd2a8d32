#pragma once

#include "content/models/BicycleModel.h"
#include "engine/animation/AnimationSet.h"

namespace pantry::animations {

/// Where the rider's hips are, in the bicycle model's space.
inline constexpr Vec3 seatedHips = bicycleModel::saddle + Vec3(0, 0.1f, -0.01f);
/// Where the left ankle is while the rider waits on tiptoe.
inline constexpr Vec3 proppingAnkle{-0.25f, 0.16f, -0.16f};
inline constexpr float proppingPitch = 28;

/// The rider's trunk and face, by "Speed" and "isAirborne". A rig puts the hands and feet on the bicycle.
AnimationSetPtr rider();
/// What a thrown rider's limbs try to do: flail, then sprawl.
AnimationSetPtr tumble();

} // namespace pantry::animations
