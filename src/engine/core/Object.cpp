/*
 * Keeps the scene tree, the places of its objects and their activity. Moving, scaling or relinking
 * an object only marks it and those below as stale; the next read of a world place works it out
 * from the parent's. A change of activity first updates the flags of the whole branch and then
 * runs the call points of the components it touched. Destroying only queues the object with the
 * `World`, which also holds the list of roots.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

#include <stdexcept>

namespace pantry {
namespace {

/// Divides, leaving alone what a scale of zero has flattened.
Vec3 unscaled(Vec3 value, Vec3 scale) {
    // The bool vector picks per axis: (6, 4, 2) over (2, 0, 1) gives (3, 4, 2).
    return value / glm::mix(scale, Vec3(1), glm::equal(scale, Vec3(0)));
}

} // namespace

Object& Object::addChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    return world().create(std::move(childName), this, {localPosition, localRotation});
}

Object& Object::root() {
    return above ? above->root() : *this;
}

Object& Object::child(std::string_view childName) const {
    if (Object* found = findChild(childName))
        return *found;
    throw std::logic_error(fmt::format("\"{}\" has no child \"{}\"", name, childName));
}

Object* Object::findChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // The first child of that name is the only one followed, even if a later namesake holds the
    // rest of the path.
    const auto found = std::ranges::find(below, path.substr(0, slash), &Object::name);
    if (found == below.end())
        return nullptr;
    return slash == path.npos ? *found : (*found)->findChild(path.substr(slash + 1));
}

Object* Object::findBelow(std::string_view wanted) {
    if (name == wanted)
        return this;
    for (Object* next : below)
        if (Object* found = next->findBelow(wanted))
            return found;
    return nullptr;
}

std::vector<Object*> Object::subtree() {
    std::vector<Object*> all, waiting{this};
    while (!waiting.empty()) {
        Object* next = all.emplace_back(waiting.back());
        waiting.pop_back();
        // Pushed in reverse, so that the first child is on top and comes out next.
        waiting.insert(waiting.end(), next->below.rbegin(), next->below.rend());
    }
    return all;
}

bool Object::isAtOrBelow(const Object& ancestor) const {
    return this == &ancestor || (above && above->isAtOrBelow(ancestor));
}

void Object::link(Object* newParent) {
    // Tested before anything is unhooked, so a throw leaves the tree as it was. A cycle would send
    // the walks up and down the tree round forever.
    if (newParent && newParent->isAtOrBelow(*this))
        throw std::logic_error(fmt::format("\"{}\" cannot become its own descendant", name));
    // Each object is in exactly one list, its parent's or the roots'. Linking to the same parent
    // again moves it to the end.
    std::erase(above ? above->below : world().rootObjects, this);
    above = newParent;
    (above ? above->below : world().rootObjects).push_back(this);
    markStale();
}

void Object::setParent(Object* newParent) {
    // Read before `link`, after which the world place would follow from the new parent.
    const Pose place = pose();
    const Vec3 size = scale();
    link(newParent);
    // A world size of 6 under a parent scaled by 2 becomes a local 3.
    ownScale = above ? unscaled(size, above->scale()) : size;
    setPose(place);
    updateActivity();
}

void Object::attachTo(Object& anchor) {
    link(&anchor);
    setLocalPose({});
    updateActivity();
}

void Object::setShown(bool shown) {
    if (ownFlag == shown)
        return;
    ownFlag = shown;
    updateActivity();
}

void Object::destroy() {
    // The exchange queues an object once, however often it is destroyed.
    if (!std::exchange(doomed, true))
        world().doomedObjects.emplace_back(this);
}

void Object::keepAcrossScenes() {
    if (above)
        setParent(nullptr);
    kept = true;
}

void Object::updateActivity() {
    std::vector<Object*> changed;
    // All flags in the branch are settled before the first call point can look at them.
    collectActivityChanges(changed);
    runCallPoints(changed);
}

void Object::collectActivityChanges(std::vector<Object*>& changed) {
    const bool nowActive = ownFlag && !underConstruction && !dying && (!above || above->active);
    // Those below depend on this object only through `active`, so if it stays the same the walk
    // can end.
    if (nowActive == active)
        return;
    active = nowActive;
    deactivationCount += !active;
    if (!parts.empty())
        changed.push_back(this);
    for (Object* next : below)
        next->collectActivityChanges(changed);
}

// A call point may add components and flip other objects. Both passes therefore index, and each component
// works out for itself whether a call is still owed.
void Object::runCallPoints(std::vector<Object*>& changed) {
    // Objects are called by serial, not by their place in the tree, and every `create` pass comes
    // before the first `settle`.
    std::ranges::sort(changed, {}, &Object::serial);
    for (const auto callPoint : {&Component::create, &Component::settle})
        for (Object* object : changed)
            for (std::size_t i = 0; i < object->parts.size(); ++i) // NOLINT(modernize-loop-convert)
                (*object->parts[i].*callPoint)();
}

void Object::adopt(std::unique_ptr<Component> component, std::uint8_t hooks) {
    // The component is held by pointer, so `added` stays valid if its own call points add more and
    // `parts` grows.
    Component& added = *parts.emplace_back(std::move(component));
    added.holder = this;
    added.hooks = hooks;
    added.serial = world().nextSerial++;
    added.create();
    added.settle();
}

void Object::throwMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", name, readableName(type)));
}

void Object::setLocalPose(const Pose& pose) {
    local = pose;
    markStale();
}

void Object::setLocalScale(Vec3 scale) {
    ownScale = scale;
    markStale();
}

Mat4 Object::matrix() const {
    // `rotation()` also refreshes a stale object, which makes the direct reads of `globalScale`
    // and `global` below current.
    Mat4 result = glm::mat4_cast(rotation());
    for (int axis = 0; axis < 3; ++axis)
        result[axis] *= globalScale[axis];
    result[3] = Vec4(global.position, 1);
    return result;
}

Vec3 Object::toLocal(Vec3 worldPoint) const {
    // Undoes `toWorld` in reverse order; the conjugate is the inverse of a unit rotation.
    return unscaled(glm::conjugate(rotation()) * (worldPoint - position()), scale());
}

void Object::setPosition(Vec3 position) {
    setLocalPosition(above ? above->toLocal(position) : position);
}

void Object::setRotation(Quat rotation) {
    // Normalizing keeps rounding from building up over repeated turns.
    setLocalRotation(glm::normalize(above ? glm::conjugate(above->rotation()) * rotation : rotation));
}

void Object::setPose(Pose pose) {
    setPosition(pose.position);
    setRotation(pose.rotation);
}

// A stale object has only stale objects below it, so the walk can stop there.
void Object::markStale() {
    if (std::exchange(stale, true))
        return;
    for (Object* next : below)
        next->markStale();
}

void Object::refresh() const {
    if (above) {
        // Refreshes the parent first, so its `globalScale` is current too. Without rotation, a
        // local x of 3 under a parent at 10 with scale 2 lands at 16.
        const Pose& base = above->pose();
        global = {base.position + base.rotation * (above->globalScale * local.position),
                  base.rotation * local.rotation};
        globalScale = above->globalScale * ownScale;
    } else {
        global = local;
        globalScale = ownScale;
    }
    // Counted here and not in `markStale`, so several moves between two reads make one new
    // version.
    ++version;
    stale = false;
}

Object& Template::spawn(const Pose& pose, Object* parent) const {
    if (!build)
        throw std::logic_error(fmt::format("the template \"{}\" is empty", name));
    Object* made = nullptr;
    world().build([&] {
        made = parent ? &parent->addChild(name) : &world().add(name);
        // Placed before the recipe runs, so that `build` can already read where the object stands.
        made->setPose(pose);
        build(*made);
    });
    return *made;
}

Object& Template::spawnOn(Object& parent) const {
    return spawn(parent.pose(), &parent);
}

} // namespace pantry
