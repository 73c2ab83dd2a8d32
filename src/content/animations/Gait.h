#pragma once

#include "content/animations/Poser.h"

namespace pantry {

/// A way of walking or running. A foot on the ground moves back at exactly `speed`, so it does not slide.
struct Gait {
    float speed;       ///< Metres a second.
    float cycle;       ///< Seconds for two steps.
    float groundShare; ///< Of the cycle, that each foot spends on the ground.
    float footLift;
    float crouch; ///< How far the hips are lowered.
    float bob;    ///< Their rise over the planted foot; a runner sinks there instead.
    float lean;   ///< Degrees, as are the rest.
    float roll;   ///< How high the heel lifts before the foot leaves the ground.
    float armSwing;
    float elbow;

    /// At time 0 the left foot is under the body, in every gait, so that they blend.
    void pose(Poser& body, float time) const;
    Clip clip(std::string name) const;
};

namespace gaits {
// clang-format off
//                            speed  cycle  ground  lift   crouch  bob      lean  roll  swing  elbow
inline constexpr Gait stroll {0.5f,  1.0f,  0.6f,   0.04f, 0.015f, 0.006f,  1,    15,   12,    14};
inline constexpr Gait walk   {1.9f,  0.72f, 0.52f,  0.07f, 0.038f, 0.022f,  4,    38,   30,    26};
inline constexpr Gait run    {4.0f,  0.62f, 0.3f,   0.24f, 0.05f,  -0.03f,  10,   48,   44,    82};
inline constexpr Gait sprint {6.5f,  0.5f,  0.24f,  0.33f, 0.065f, -0.028f, 19,   55,   62,    92};
// clang-format on
} // namespace gaits

} // namespace pantry
