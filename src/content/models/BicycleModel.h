#pragma once

#include "engine/render/Mesh.h"

/// The delivery bicycle. It stands on the origin facing +z, and these places are in that space.
namespace pantry::bicycleModel {

inline constexpr float wheelRadius = 0.35f;
inline constexpr Vec3 frontAxle{0, wheelRadius, 0.6f};
inline constexpr Vec3 rearAxle{0, wheelRadius, -0.6f};
inline constexpr Vec3 crankAxle{0, 0.28f, -0.07f};
inline constexpr float crankRadius = 0.135f;
inline constexpr float pedalSpread = 0.15f; ///< From the middle to each pedal.
inline constexpr Vec3 forkCrown{0, 0.77f, 0.47f};
inline constexpr Vec3 stemFoot{0, 0.93f, 0.42f};
inline constexpr Vec3 rightGrip{0.25f, 0.14f, -0.19f}; ///< From `stemFoot`.
inline constexpr Vec3 saddle{0, 0.79f, -0.22f};        ///< The middle of its top.
inline constexpr Vec3 rackDeck{0, 0.79f, -0.74f};

/// Each moving part is modelled about its own pivot.
struct Parts {
    MeshPtr frame;
    MeshPtr handlebar; ///< About `stemFoot`.
    MeshPtr fork;      ///< About `forkCrown`.
    MeshPtr wheel;
    MeshPtr crank; ///< The right arm points up.
    MeshPtr pedal;
    MeshPtr chainring;
    MeshPtr sprocket;
    MeshPtr stand; ///< Folded down, in the bicycle's own space.
    MeshPtr whole; ///< All of them at rest.
};

const Parts& parts();

} // namespace pantry::bicycleModel
