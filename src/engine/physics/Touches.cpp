/*
 * Works out each step which colliders touch, and turns the difference from the step before into
 * enter, stay and exit events. Trigger pairs come from overlap tests on the colliders' solids, and
 * the rest from Bullet's contact manifolds, so it must run after the simulation has stepped. Both
 * kinds gather in one list, sorted by serial numbers and then kind, which is what lets the two
 * steps be compared by binary search.
 */
#include "engine/physics/Touches.h"

#include "engine/physics/SimulatedBody.h"

namespace pantry {
namespace {

/// The object of a collider, and that of its body if it is another.
std::array<Object*, 2> audienceOf(const ColliderEntry& entry) {
    Object* own = &entry.collider.object();
    // The second entry stays null when the body sits on the collider's own object, so that object
    // is not told twice.
    const Body* body = entry.body ? entry.collider.body() : nullptr;
    return {own, body && &body->object() != own ? &body->object() : nullptr};
}

// Bullet's distance is negative where shapes sink into each other, so the smallest is the deepest.
// There must be at least one contact.
const btManifoldPoint& deepestPoint(const btPersistentManifold& manifold) {
    int deepest = 0;
    for (int i = 1; i < manifold.getNumContacts(); ++i)
        if (manifold.getContactPoint(i).getDistance() < manifold.getContactPoint(deepest).getDistance())
            deepest = i;
    return manifold.getContactPoint(deepest);
}

} // namespace

void Touches::findOverlaps() {
    for (const ColliderEntry* entry : colliders.lively()) {
        if (!entry->body)
            continue;
        for (const ColliderEntry* other : colliders.near(entry->solid.extent())) {
            // Two colliders with bodies meet in both passes: of 3 and 7, the pass for 3 records
            // the pair and that for 7 skips it. Equality rules out the collider itself. One
            // without a body gets no pass of its own, so it counts whatever its serial.
            const bool seenFromOtherSide = other->body && other->serial <= entry->serial;
            const bool related = other->body && other->body->family == entry->body->family;
            if ((entry->isTrigger || other->isTrigger) && !seenFromOtherSide && !related &&
                entry->solid.overlaps(other->solid))
                now.push_back({std::minmax(entry->serial, other->serial), true});
        }
    }
}

void Touches::findContacts() {
    btDispatcher& dispatcher = *dynamics->getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0)
            continue;
        const btManifoldPoint& point = deepestPoint(manifold);
        const Participant& a = Participant::of(*manifold.getBody0());
        const Participant& b = Participant::of(*manifold.getBody1());
        const std::uint64_t first = a.colliderOfPart(point.m_index0);
        const std::uint64_t second = b.colliderOfPart(point.m_index1);
        // Bullet's order of bodies need not follow the serials. With a as 9 and b as 4 the pair
        // becomes (4, 9), and both vectors flip to be as 4 sees them.
        const float side = first < second ? 1 : -1;
        now.push_back({std::minmax(first, second), false, fromBullet(point.getPositionWorldOnB()),
                       fromBullet(point.m_normalWorldOnB) * side,
                       (b.velocityBeforeStep() - a.velocityBeforeStep()) * side});
    }
}

void Touches::raiseEvents() {
    std::swap(before, now);
    now.clear();
    findOverlaps();
    findContacts();

    // Several manifolds can report one pair, and only one of them survives. The kind is part of
    // the key, so a pair that turns from contact to trigger exits as one and enters as the other.
    const auto key = [](const Touch& touch) { return std::pair(touch.pair, touch.isTrigger); };
    std::ranges::sort(now, {}, key);
    now.erase(std::ranges::unique(now, {}, key).begin(), now.end());

    // An exit carries the point and vectors of the previous step, the last in which the two
    // touched.
    for (const Touch& touch : before)
        if (!std::ranges::binary_search(now, key(touch), {}, key))
            raise(touch, Phase::Exit);
    for (const Touch& touch : now)
        if (!std::ranges::binary_search(before, key(touch), {}, key))
            raise(touch, Phase::Enter);
        else if (!touch.isTrigger)
            raise(touch, Phase::Stay);
}

void Touches::raise(const Touch& touch, Phase phase) const {
    // An earlier listener may have switched either off.
    const ColliderEntry* first = colliders.find(touch.pair.first);
    const ColliderEntry* second = colliders.find(touch.pair.second);
    if (!first || !second)
        return;

    const auto tell = [&](Component& listener, const Contact& contact) {
        if (touch.isTrigger)
            phase == Phase::Enter ? listener.onTriggerEnter(contact.other) : listener.onTriggerExit(contact.other);
        else if (phase == Phase::Stay)
            listener.onCollisionStay(contact);
        else
            phase == Phase::Enter ? listener.onCollisionEnter(contact) : listener.onCollisionExit(contact);
    };
    const std::pair<std::array<Object*, 2>, Contact> sides[] = {
        {audienceOf(*first), {second->collider, touch.point, touch.normal, touch.relativeVelocity}},
        {audienceOf(*second), {first->collider, touch.point, -touch.normal, -touch.relativeVelocity}}};
    for (const auto& side : sides)
        for (Object* object : side.first)
            if (object)
                object->notify([&](Component& listener) { tell(listener, side.second); });
}

} // namespace pantry
