/*
 * Drives the game frame by frame and owns the tree of objects. `runFrame` sets the clock, then
 * takes systems, physics, component rosters, routines and tweens through a fixed order, and leaves
 * destruction and scene changes until the rosters have been called. Components wait as recruits
 * until `updateRosters` lets them in. Objects made inside `build` stay under construction until
 * the outermost build ends, and then become active together. What is doomed is disabled first and
 * freed afterwards.
 */
#include "engine/core/World.h"

#include "engine/core/PerRun.h"
#include "engine/core/Scheduler.h"
#include "engine/core/System.h"
#include "engine/core/Tweens.h"

#include <stdexcept>

namespace pantry {
namespace {

/// After a longer hitch the game runs late instead of leaping ahead. This also caps the physics catch-up.
constexpr float longestFrame = 0.1f;

} // namespace

System::System() {
    world().systems.push_back(this);
}

System::~System() {
    // A system may outlive the world, and then there is no list to leave.
    if (World::exists())
        std::erase(world().systems, this);
}

void System::closeWorld() {
    if (World::exists())
        world().clear();
}

World::World(std::uint64_t seed)
    : generator(seed), scheduler(std::make_unique<Scheduler>()), tweens(std::make_unique<Tweens>()) {
    resetStaticState();
}

World::~World() {
    // Done in the body, while the scheduler and the tweens still exist for whatever the objects do
    // as they go.
    clear();
}

void World::runFrame(float realSeconds) {
    ++clock.frameCount;
    // A hitch of 0.5 seconds counts as 0.1 in real time too, so `realNow` can fall behind a wall
    // clock.
    clock.realFrameTime = std::min(realSeconds, longestFrame);
    // A hold stops game time only; real time runs on.
    clock.frameTime = clock.holds > 0 ? 0 : clock.realFrameTime * clock.scale;
    clock.realNow += clock.realFrameTime;
    clock.now += clock.frameTime;

    runSystems(&System::beginFrame);
    runPhysics();
    call(frameRoster);
    // Counted before the updates, which drop the jobs that end.
    work += std::uint64_t(jobCount());
    scheduler->update();
    tweens->update();
    runSystems(&System::animate);
    call(lateRoster);
    call(lastRoster);
    destroyDoomed();
    // After the destruction and before `endFrame`, so that stage already sees the new scene.
    switchScene();
    runSystems(&System::endFrame);
}

void World::runPhysics() {
    updateRosters();
    // During the steps `frameTime` reads as one physics step; the real value returns below.
    const float wholeFrame = std::exchange(clock.frameTime, GameClock::physicsStep);
    runSystems(&System::beforePhysics);
    // The remainder carries over to the next frame. If the step were 0.02, a frame of 0.05 would
    // run two steps, keep 0.01 and give a `stepFraction` of 0.5.
    for (unsimulated += wholeFrame; unsimulated >= GameClock::physicsStep; unsimulated -= GameClock::physicsStep) {
        call(physicsRoster);
        runSystems(&System::physicsStep);
    }
    clock.frameTime = wholeFrame;
    clock.stepFraction = float(unsimulated / GameClock::physicsStep);
    runSystems(&System::afterPhysics);
}

void World::runSystems(void (System::*stage)()) {
    for (System* system : systems)
        (system->*stage)();
}

// Pauses nest: components hear only of the first pause and of the last resume.
void World::pause() {
    if (pauses++ > 0)
        return;
    for (Object* object : allObjects())
        object->notify([](Component& component) { component.onPause(); });
}

void World::resume() {
    // A resume without a pause is ignored, so the count never drops below zero.
    if (pauses == 0)
        return;
    if (--pauses > 0)
        return;
    for (Object* object : allObjects())
        object->notify([](Component& component) { component.onResume(); });
}

void World::enlist(Component& component) {
    // Without hooks there is nothing to call. One that is listed and has begun keeps its place
    // while disabled, and `call` passes over it.
    if (component.hooks != 0 && (!component.listed || !component.begun))
        recruits.emplace_back(component);
}

// Newcomers join only here, between two walks of a roster, and have their first frame as they do. Only `clear` frees
// a component while a walk is under way, and what it freed is passed over.
void World::updateRosters() {
    const std::array rosters{&physicsRoster, &frameRoster, &lateRoster, &lastRoster};
    const auto age = [](const Ref<Component>& component) { return component->serial; };
    // A first frame may enlist more components, so this repeats until none are left.
    do {
        // Freed members must go before the search below: `age` uses the handle, and an empty one
        // throws.
        if (std::exchange(rostersOutdated, false))
            for (Roster* roster : rosters)
                std::erase_if(roster->members, [](const auto& member) { return !member; });

        auto newcomers = std::exchange(recruits, {});
        std::erase_if(newcomers, [](const auto& newcomer) { return !newcomer; });
        std::ranges::sort(newcomers, {}, age);
        for (const Ref<Component>& newcomer : newcomers) {
            // The first frame of an earlier newcomer may have freed this one.
            if (!newcomer)
                continue;
            if (rostersOutdated) { // Once the rosters are rid of what was freed.
                recruits.push_back(newcomer);
                continue;
            }
            // Enlisting twice adds no second entry. The insertion keeps the order of serials even
            // for late arrivals: 5 joins 3, 7, 9 between 3 and 7.
            if (!std::exchange(newcomer->listed, true))
                for (Roster* roster : rosters)
                    if (newcomer->hooks & roster->hook)
                        roster->members.insert(std::ranges::upper_bound(roster->members, age(newcomer), {}, age),
                                               newcomer);
            newcomer->beginIfNew();
        }
    } while (!recruits.empty());
}

void World::call(const Roster& roster) {
    updateRosters();
    for (const Ref<Component>& member : roster.members) {
        Component* const component = member.get();
        if (!component)
            continue;
        component->beginIfNew();
        if (component->running) {
            ++work;
            guarded(*component, [&] { (component->*roster.callPoint)(); });
        }
    }
}

void World::addScene(std::string name, std::function<void()> build) {
    scenes[std::move(name)] = std::move(build);
}

// An unknown name fails here, at the caller. Otherwise this only notes the wish, so of several
// calls in a frame the last one counts.
void World::loadScene(std::string_view name) {
    if (!scenes.contains(name))
        throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
    nextScene = name;
}

void World::switchScene() {
    if (nextScene.empty())
        return;
    // Emptied before building, so a `loadScene` made during the build is kept for the next switch.
    currentScene = std::exchange(nextScene, {});
    for (Object* root : rootObjects)
        if (!root->kept)
            root->destroy();
    // The old scene is gone before the new one is built, so the two never mix.
    destroyDoomed();
    build(scenes.at(currentScene));
    ++sceneCount;
    updateRosters(); // So that the scene is never drawn before its first-frame steps have set it up.
}

void World::clear() {
    // Teardown may add new objects, so this goes on until no root is left.
    while (!rootObjects.empty()) {
        for (Object* root : rootObjects)
            root->destroy();
        destroyDoomed();
    }
}

// Everything doomed is disabled before any of it is freed, so `onDisable` may still use its neighbours.
void World::destroyDoomed() {
    // Disabling and freeing may doom more. The lists are taken out first, and latecomers get a
    // round of their own.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        const auto objects = std::exchange(doomedObjects, {});
        const auto components = std::exchange(doomedComponents, {});
        for (const Ref<Component>& component : components)
            if (component)
                component->setEnabled(false);
        for (const Ref<Object>& object : objects)
            if (object) {
                object->dying = true;
                object->updateActivity();
            }

        for (const Ref<Component>& component : components)
            if (Component* doomed = component.get())
                std::erase_if(doomed->holder->parts, [doomed](const auto& part) { return part.get() == doomed; });
        // An object doomed together with its parent was freed with the parent's subtree, and its
        // handle now reads as empty.
        for (const Ref<Object>& object : objects)
            if (object)
                release(*object);
        rostersOutdated = true;
    }
}

void World::release(Object& top) {
    std::erase(top.above ? top.above->below : rootObjects, &top);
    top.above = nullptr;
    const std::vector<Object*> all = top.subtree();
    // All components go before any object does, so their destructors can still reach the objects
    // of the subtree.
    for (Object* object : all)
        while (!object->parts.empty()) {
            // Taken off the list before it is destroyed, last one first, so its destructor does
            // not find itself among the parts.
            const auto last = std::move(object->parts.back());
            object->parts.pop_back();
        }
    for (Object* object : all)
        delete object;
}

Object& World::add(std::string name, const Pose& pose) {
    return create(std::move(name), nullptr, pose);
}

Object& World::create(std::string name, Object* parent, const Pose& localPose) {
    // The parent's list, or the list of roots, holds a bare pointer; `release` deletes the object.
    Object& object = *(parent ? parent->below : rootObjects).emplace_back(new Object);
    object.name = std::move(name);
    object.above = parent;
    object.local = localPose;
    object.serial = nextSerial++;
    object.underConstruction = buildDepth > 0;
    if (object.underConstruction)
        unfinished.push_back(&object);
    else
        object.updateActivity();
    return object;
}

void World::build(const std::function<void()>& construct) {
    // Marks where this build's own objects begin, so a failed inner build does not doom those of
    // the outer one.
    const std::size_t first = unfinished.size();
    ++buildDepth;
    try {
        construct();
        // Checks run once, when everything is in place but nothing is active yet. One that throws
        // undoes the whole build.
        if (buildDepth == 1)
            for (const auto& check : std::exchange(buildChecks, {}))
                check();
    } catch (...) {
        --buildDepth;
        if (buildDepth == 0)
            buildChecks.clear();
        for (; unfinished.size() > first; unfinished.pop_back())
            unfinished.back()->destroy();
        throw;
    }
    if (--buildDepth > 0)
        return;

    // Taken out first, so a build started by the call points below begins with an empty list.
    const auto finished = std::exchange(unfinished, {});
    std::vector<Object*> changed;
    // Three passes: no object is still under construction when activity is worked out, and call
    // points run only after that is done for all.
    for (Object* object : finished)
        object->underConstruction = false;
    for (Object* object : finished)
        object->collectActivityChanges(changed);
    Object::runCallPoints(changed);
}

// Inside a build the check waits for the outermost one to finish, so it may rely on objects that
// are made later.
void World::checkBuild(std::function<void()> check) {
    if (buildDepth == 0)
        check();
    else
        buildChecks.push_back(std::move(check));
}

// A copy, so callers may add objects while they walk it.
std::vector<Object*> World::allObjects() const {
    std::vector<Object*> all;
    for (Object* root : rootObjects)
        std::ranges::copy(root->subtree(), std::back_inserter(all));
    return all;
}

Object* World::findNamed(std::string_view name) const {
    for (Object* root : rootObjects)
        if (Object* found = root->findBelow(name))
            return found;
    return nullptr;
}

Object* World::findTagged(std::string_view tag) const {
    const std::vector<Object*> all = allObjects();
    const auto found = std::ranges::find(all, tag, &Object::tag);
    return found == all.end() ? nullptr : *found;
}

int World::jobCount() const {
    return scheduler->count() + tweens->count();
}

} // namespace pantry
