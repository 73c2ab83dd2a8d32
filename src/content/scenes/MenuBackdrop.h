#pragma once

namespace pantry {

class Object;

/// The shop from across the pavement, with people going by and a camera that drifts. Returns the chosen character,
/// who waves from its door.
Object& buildMenuBackdrop();

} // namespace pantry
