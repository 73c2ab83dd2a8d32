#pragma once

namespace pantry {

class Garage;
class Object;

/// Above every camera of the town.
inline constexpr int garageCameraPriority = 100;

/// The door rolls up, and the selected character walks in to a shower of confetti. It plays whenever it is shown.
Object& buildHireCutscene(Garage& garage);

} // namespace pantry
