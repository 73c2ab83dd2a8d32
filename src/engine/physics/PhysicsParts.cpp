/*
 * Keeps the simulated bodies and joints and readies them for each Bullet step. Bodies are sorted
 * so that those higher in the object tree come first, since moving one also moves the objects
 * below it. Writes are then absorbed, colliders refreshed and handed to their bodies, and joints
 * prepared last because they refer to the bodies' rigid bodies.
 */
#include "engine/physics/PhysicsParts.h"

namespace pantry {

void Physics::Parts::add(Body& body) {
    bodies.push_back(std::make_unique<SimulatedBody>(dynamics, body));
    bodyOfObject[&body.object()] = bodies.back().get();
    colliders.bodiesChanged();
}

// A Bullet constraint refers to its two rigid bodies, so joints let go of this one before it is
// destroyed. The joints themselves stay registered and can form a new constraint in a later step.
void Physics::Parts::remove(const Body& body) {
    const SimulatedBody* leaving = SimulatedBody::of(&body);
    for (const auto& joint : joints)
        if (joint->involves(leaving))
            joint->release();
    bodyOfObject.erase(&body.object());
    std::erase_if(bodies, [&](const auto& each) { return each.get() == leaving; });
    colliders.bodiesChanged();
}

void Physics::Parts::add(Joint& joint) {
    joints.push_back(std::make_unique<SimulatedJoint>(dynamics, joint));
}

void Physics::Parts::remove(const Joint& joint) {
    std::erase_if(joints, [&](const auto& each) { return &each->joint == &joint; });
}

SimulatedBody* Physics::Parts::bodyAtOrAbove(const Object* object) const {
    for (; object; object = object->parent())
        if (const auto found = bodyOfObject.find(object); found != bodyOfObject.end())
            return found->second;
    return nullptr;
}

// Climbs from body to body until none is left above. For bodies A over B over C, C ends with depth
// 2 and family A, so the three pass through each other.
void Physics::Parts::sortBodies() {
    for (const auto& body : bodies) {
        const SimulatedBody* top = body.get();
        body->depth = 0;
        while (const SimulatedBody* above = bodyAtOrAbove(top->body.object().parent())) {
            top = above;
            ++body->depth;
        }
        body->family = top;
    }
    if (!std::ranges::is_sorted(bodies, {}, &SimulatedBody::depth))
        std::ranges::sort(bodies, {}, &SimulatedBody::depth);
}

void Physics::Parts::absorbWrites(bool smoothly) {
    for (const auto& body : bodies) {
        const bool carriesJoints =
            std::ranges::any_of(joints, [&](const auto& joint) { return joint->holder() == body.get(); });
        if (const auto motion = body->absorbWrites(smoothly, carriesJoints)) {
            std::vector<const SimulatedBody*> arrived{body.get()};
            bringAlong(*body, *motion, arrived);
        }
    }
}

// Follows the joints outwards from a teleported body and gives each body it reaches the same
// motion. The list of arrivals stops loops of joints from recursing for ever, and its first entry
// remains the body that started the move.
void Physics::Parts::bringAlong(const SimulatedBody& carrier, const Pose& motion,
                                std::vector<const SimulatedBody*>& arrived) {
    for (const auto& joint : joints) {
        SimulatedBody* held = joint->holder() == &carrier ? joint->held() : nullptr;
        if (!held || std::ranges::count(arrived, held))
            continue;
        arrived.push_back(held);
        held->arriveWith(*arrived.front(), motion);
        bringAlong(*held, motion, arrived);
    }
}

void Physics::Parts::show(float fraction) {
    for (const auto& body : bodies)
        body->show(fraction);
}

void Physics::Parts::prepareStep() {
    sortBodies();
    for (const auto& body : bodies) {
        body->beginStep();
        body->solids.clear();
    }
    // This follows `beginStep`, so a small write changes `current` but leaves `previous` at the
    // old pose, and the move is blended over the step.
    absorbWrites(true);

    colliders.refreshAll();
    for (const ColliderEntry* entry : colliders.lively())
        if (entry->body && !entry->isTrigger)
            entry->body->solids.push_back(entry);

    for (const auto& body : bodies)
        body->prepare();
    // Checked after every body is prepared, because a rebuild or a leap in that loop can set the
    // flag too.
    if (std::exchange(dynamics.supportChanged, false))
        for (const auto& body : bodies)
            body->wake();
    for (const auto& joint : joints)
        joint->prepare();
}

} // namespace pantry
