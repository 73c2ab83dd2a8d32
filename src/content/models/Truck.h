#pragma once

#include "engine/core/Object.h"

namespace pantry {

/// Makes an object the wholesaler's truck: 5.6 m long, facing +z, with its origin on the ground in the middle and an
/// open hatch on its right. Its wheels turn by themselves as it is moved. It has no collider.
Object& buildTruck(Object& truck);

} // namespace pantry
