/*
 * Tracks running colliders in a bounding-volume tree and answers region searches and casts from
 * it. `refresh` copies a collider's changes into its entry and the tree, while `settle` works out
 * its owner and rebuilds its static scenery. `refreshAll` does both for every entry; casts refresh
 * only the watched ones, so resting scenery that is moved shows up after the next `refreshAll`.
 * Searches share the `found` buffer, so each one overwrites the last result.
 */
#include "engine/physics/ColliderIndex.h"

namespace pantry {
namespace {

/// A collider may move this far before the tree has to be touched.
constexpr float treeSlack = 0.2f;

bool accepts(const CastFilter& filter, const Collider& collider) {
    const Object& object = collider.object();
    // Casts pass through a collider that blocks only some layers, even if its object's own layer
    // is asked for.
    return (object.layer & filter.layers) && collider.blocks == allLayers &&
           (filter.hitTriggers || !collider.isTrigger) && (filter.hitBodies || !collider.body()) &&
           !(filter.ignore && object.isAtOrBelow(*filter.ignore));
}

} // namespace

void ColliderIndex::add(Collider& collider) {
    // Serials only grow and entries are only appended, so the list stays sorted by serial, as the
    // binary search in `find` requires. Being watched from the start lets a cast see the newcomer
    // before the next `refreshAll`.
    entries.push_back(std::make_unique<ColliderEntry>(collider, nextSerial++));
    watched.push_back(entries.back().get());
    hasNewcomers = true;
}

void ColliderIndex::remove(const Collider& collider) {
    const auto place = std::ranges::find(entries, &collider, [](const auto& entry) { return &entry->collider; });
    if (place == entries.end())
        return;
    // The tree and `watched` hold plain pointers to the entry, so both have to let go before the
    // erase frees it. The scenery version moves only if the entry had scenery.
    ColliderEntry& entry = **place;
    if (entry.leaf)
        tree.remove(entry.leaf);
    sceneryChanges += bool(entry.scenery);
    std::erase(watched, &entry);
    entries.erase(place);
}

ColliderEntry* ColliderIndex::find(std::uint64_t serial) const {
    const auto place = std::ranges::lower_bound(entries, serial, {}, &ColliderEntry::serial);
    return place != entries.end() && (*place)->serial == serial ? place->get() : nullptr;
}

void ColliderIndex::refresh(ColliderEntry& entry) {
    const Collider& collider = entry.collider;
    const std::uint32_t version = collider.object().poseVersion();
    // A newcomer has no leaf yet and so always gets past this check.
    if (entry.leaf && version == entry.poseVersion && collider.center == entry.center &&
        collider.isTrigger == entry.isTrigger && collider.shape() == entry.solid.shape)
        return;

    entry.poseVersion = version;
    entry.center = collider.center;
    entry.isTrigger = collider.isTrigger;
    entry.solid = Solid::of(collider);
    entry.unsettled = true;

    const Extent extent = entry.solid.extent();
    btDbvtVolume volume = btDbvtVolume::FromMM(toBullet(extent.low), toBullet(extent.high));
    // Bullet leaves the tree alone while the new bounds fit in the leaf's stored ones, and
    // otherwise stores them enlarged by the slack. Leaf bounds may thus be looser than the
    // collider, and a search can return near misses.
    if (entry.leaf)
        tree.update(entry.leaf, volume, treeSlack);
    else
        entry.leaf = tree.insert(volume, &entry);
}

void ColliderIndex::settle(ColliderEntry& entry) {
    entry.body = findBody(entry.collider.object());
    const bool isScenery = !entry.body && !entry.isTrigger;
    // Nothing to do if the role is unchanged, unless it is scenery that has altered: that is built
    // anew, not moved. A collider passing from scenery to a body loses its scenery and still
    // counts as a change.
    if (isScenery == bool(entry.scenery) && !(isScenery && entry.unsettled))
        return;

    // The old piece leaves the world before its replacement enters, so the two are never there
    // together.
    entry.scenery.reset();
    if (isScenery)
        entry.scenery = std::make_unique<Scenery>(dynamics, entry.solid, entry.collider.material.dynamicFriction,
                                                  entry.serial, entry.collider.blocks);
    ++sceneryChanges;
}

void ColliderIndex::refreshAll() {
    watched.clear();
    for (const auto& entry : entries) {
        refresh(*entry);
        if (entry->unsettled || ownersOutdated)
            settle(*entry);
        // Scenery that has just changed stays watched until the next full pass; if it rests until
        // then, it drops out. The flag is cleared only after this test has used it.
        if (entry->unsettled || entry->body)
            watched.push_back(entry.get());
        entry->unsettled = false;
    }
    ownersOutdated = hasNewcomers = false;
}

void ColliderIndex::refreshLively() {
    // Changes found here stay marked as unsettled, so the next `refreshAll` still settles them.
    for (ColliderEntry* entry : watched)
        refresh(*entry);
}

std::uint32_t ColliderIndex::sceneryVersion() {
    // Newcomers and changes of owner are settled before answering, but a mere move counts only
    // after the next `refreshAll`. The count starts at 1, apart from the 0 that `NavigationMesh`
    // uses when there is no physics.
    if (hasNewcomers || ownersOutdated)
        refreshAll();
    return sceneryChanges;
}

template <class Reaches>
void ColliderIndex::collect(const btDbvtNode* node, const Reaches& reaches) {
    // A node's volume encloses its children, so a miss here rules out the whole branch.
    if (!node || !reaches(fromBullet(node->volume.Mins()), fromBullet(node->volume.Maxs())))
        return;
    if (node->isleaf()) {
        found.push_back(static_cast<ColliderEntry*>(node->data));
        return;
    }
    collect(node->childs[0], reaches);
    collect(node->childs[1], reaches);
}

const std::vector<ColliderEntry*>& ColliderIndex::near(const Extent& region) {
    found.clear();
    collect(tree.m_root, [&](Vec3 low, Vec3 high) {
        return low.x <= region.high.x && high.x >= region.low.x && low.z <= region.high.z && high.z >= region.low.z &&
               low.y <= region.high.y && high.y >= region.low.y;
    });
    return found;
}

std::optional<RayHit> ColliderIndex::cast(const Ray& ray, float radius, float maxDistance, const CastFilter& filter) {
    refreshLively();

    // Replacing near-zero components avoids multiplying zero by infinity, which would give NaN for
    // a ray lying in a face's plane.
    const auto reciprocal = [](float x) { return 1 / (std::abs(x) < 1e-12f ? 1e-12f : x); };
    const Vec3 perMetre{reciprocal(ray.direction.x), reciprocal(ray.direction.y), reciprocal(ray.direction.z)};
    const float reach = radius + 0.001f;
    found.clear();
    // The ray meets a box if it enters the last pair of faces before leaving the first, within 0
    // and `maxDistance`. For a thin ray along x from the origin, a box from 4 to 5 is entered at
    // 3.999, so a limit of 3 skips it.
    collect(tree.m_root, [&](Vec3 low, Vec3 high) {
        const Vec3 a = (low - reach - ray.origin) * perMetre;
        const Vec3 b = (high + reach - ray.origin) * perMetre;
        const Vec3 in = glm::min(a, b);
        const Vec3 out = glm::max(a, b);
        return std::max({in.x, in.y, in.z, 0.0f}) <= std::min({out.x, out.y, out.z, maxDistance});
    });

    // The tree's order depends on addresses, and ties must not.
    std::ranges::sort(found, {}, &ColliderEntry::serial);
    std::optional<RayHit> nearest;
    for (const ColliderEntry* entry : found) {
        if (!accepts(filter, entry->collider))
            continue;
        // Each hit shortens the sweeps that follow, so a later result can't lie further away than
        // the one it replaces.
        if (const auto touch = entry->solid.sweep(ray, radius, nearest ? nearest->distance : maxDistance)) {
            // The sweep's distance is to the sphere's centre, so the touching point lies one
            // radius back against the normal.
            const Vec3 point = ray.origin + ray.direction * touch->distance - touch->normal * radius;
            nearest = RayHit{&entry->collider, point, touch->normal, touch->distance};
        }
    }
    return nearest;
}

} // namespace pantry
