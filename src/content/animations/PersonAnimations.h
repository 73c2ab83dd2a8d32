#pragma once

#include "engine/animation/AnimationSet.h"

namespace pantry::animations {

/// The player on foot, with root motion. Follows "Speed", "Jump" and "Grounded".
AnimationSetPtr walker();

/// "Walking" (at 1.9 m/s), "idle", "pick", "pick 0", "card", and the waiting, happy and angry states. The left hand
/// carries the basket or bag throughout; "card" holds out the right.
AnimationSetPtr shopper();
/// A float parameter of `shopper`: at 1 the left arm swings free.
inline constexpr const char* emptyHanded = "EmptyHanded";
/// A float parameter of `shopper`: how fast it really goes, where 1 is `walkingPace`. "Walking" keeps step with it, and
/// gives way to standing, "Waiting", for as long as it is held up.
inline constexpr const char* pace = "Pace";

/// Either party at a doorstep: "Idle", "Pick" (both hands held out) and "Walking" (at 1.9 m/s, a parcel in the hands).
AnimationSetPtr handOver();

/// For showing a person off: "Idle", "Wave" and "Cheer" (both return to "Idle"), and "Walking" with free hands.
AnimationSetPtr showcase();

/// Metres a second at which every "Walking" keeps its feet from sliding.
inline constexpr float walkingPace = 1.9f;

} // namespace pantry::animations
