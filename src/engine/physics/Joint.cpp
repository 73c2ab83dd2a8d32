/*
 * Registers a joint with the physics service on enabling and withdraws it on disabling.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsParts.h"

namespace pantry {

void Joint::onEnable() {
    if (Physics::exists())
        physics().parts->add(*this);
}

void Joint::onDisable() {
    if (Physics::exists())
        physics().parts->remove(*this);
}

} // namespace pantry
