#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Icon.h"

namespace pantry {

class OnScreenView;
struct Gameplay;

/// How high the look ray finds a station.
inline constexpr float reachTop = 2.3f;

/// Places are in the station's own space.
struct StationPlan {
    bool isComputer = false;
    std::string buttonWords;
    Icon buttonIcon = Icon::None;
    Vec3 eye;    ///< Where its camera comes to rest,
    Vec3 focus;  ///< and what it looks at.
    Vec3 marker; ///< The tip of the pointer that hangs over it.
    /// The room over its working top, up to above a tall player's eyes: whoever stands at it and looks at it, over
    /// the top or straight ahead at head height, looks into this.
    Vec3 reachSize;
    Vec3 reachCentre;
};

/// Makes a station of an object that has the colliders to aim at: tags it, and adds the outline round the meshes at
/// and below `outlined`, the camera, the marker and the button. A counter still needs its poses for leaving.
OnScreenView& addStation(Gameplay& scene, Object& station, Object& outlined, const StationPlan& plan);

/// A desk with a computer to order stock on. Its user stands on the side of its -z.
OnScreenView& addComputerDesk(Gameplay& scene, Object& desk);

} // namespace pantry
