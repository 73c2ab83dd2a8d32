#pragma once

#include "engine/core/Object.h"
#include "engine/core/Random.h"

#include <array>
#include <map>
#include <typeinfo>
#include <unordered_map>

namespace pantry {

class Scheduler;
class System;
class Tweens;

/// Every object, the scenes they come from, and the frame that drives them.
class World : public Service<World> {
public:
    explicit World(std::uint64_t seed = 1);
    ~World();

    /// Runs one frame that stands for `realSeconds`. Drawing is no part of it.
    void runFrame(float realSeconds);
    /// These nest: a trip away from an ad that has already paused the game raises nothing more.
    void pause();
    void resume();

    // Scenes

    void addScene(std::string name, std::function<void()> build);
    /// At the end of this frame, replaces every object that is not kept across scenes. Throws on an unknown name.
    void loadScene(std::string_view name);
    const std::string& sceneName() const { return currentScene; }
    /// Counts the scenes built, so that a change of scene shows even when the same one is built again.
    std::uint64_t scenesBuilt() const { return sceneCount; }
    /// Destroys everything now. Inside a frame, the rest of the frame passes over what it destroyed.
    void clear();

    // Objects

    /// A new root.
    Object& add(std::string name, const Pose& pose = {});
    /// Holds back the call points of the objects that `construct` adds until it has returned. Then every `onCreate`
    /// runs, in the order the objects were added, and then every `onEnable`.
    void build(const std::function<void()>& construct);
    /// Runs `check` once the build under way has added everything, before any of it is created. What it throws
    /// undoes that build and leaves it, as a throw from `construct` does, so a scene that fails it never runs. Outside
    /// a build it runs at once.
    void checkBuild(std::function<void()> check);

    const std::vector<Object*>& roots() const { return rootObjects; }
    /// The first with that name or tag, active or not; null if there is none. These search: keep what they find.
    Object* findNamed(std::string_view name) const;
    Object* findTagged(std::string_view tag) const;

    /// The first `T` on an active object.
    template <class T>
    T* findFirst() const {
        for (T* component : findAll<T>())
            if (component->object().isActive())
                return component;
        return nullptr;
    }

    /// Every `T`, active or not, in the order of `allObjects`.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (Object* root : rootObjects)
            collect(*root, found);
        return found;
    }

    std::vector<Object*> allObjects() const;
    /// Routines, invocations and tweens under way.
    int jobCount() const;
    /// The component calls that every frame so far has made, and the jobs it has had under way: a measure of their
    /// work that no other load on the machine can move.
    std::uint64_t workDone() const { return work; }

private:
    friend class Component;
    friend class Object;
    friend class System;

    /// Whether a component is a `T`. A cast that fails compares the names of types, so each kind of component is
    /// asked once.
    template <class T>
    static bool isA(const Component& component) {
        static thread_local std::unordered_map<const std::type_info*, bool> known;
        const auto [entry, isNew] = known.try_emplace(&typeid(component), false);
        if (isNew)
            entry->second = dynamic_cast<const T*>(&component) != nullptr;
        return entry->second;
    }

    template <class T>
    static void collect(Object& object, std::vector<T*>& found) {
        for (const auto& component : object.components())
            if (isA<T>(*component))
                found.push_back(dynamic_cast<T*>(component.get()));
        for (Object* child : object.children())
            collect(*child, found);
    }

    /// The running components that override one call point, oldest first.
    struct Roster {
        Component::Hook hook;
        void (Component::*callPoint)();
        std::vector<Ref<Component>> members;
    };

    Object& create(std::string name, Object* parent, const Pose& localPose);
    void enlist(Component& component);
    void updateRosters();
    void call(const Roster& roster);
    void runSystems(void (System::*stage)());
    void runPhysics();
    void destroyDoomed();
    void release(Object& top);
    void switchScene();

    GameClock clock;
    Dice generator;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<Tweens> tweens;
    std::vector<System*> systems;

    std::map<std::string, std::function<void()>, std::less<>> scenes;
    std::string currentScene;
    std::string nextScene;
    std::uint64_t sceneCount = 0;

    std::vector<Object*> rootObjects;
    std::vector<Object*> unfinished;
    std::vector<std::function<void()>> buildChecks;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    int buildDepth = 0;
    int pauses = 0;
    std::uint64_t nextSerial = 1;

    std::vector<Ref<Component>> recruits;
    bool rostersOutdated = false;
    Roster physicsRoster{Component::PhysicsStep, &Component::onPhysicsStep};
    Roster frameRoster{Component::Frame, &Component::onFrame};
    Roster lateRoster{Component::LateFrame, &Component::onLateFrame};
    Roster lastRoster{Component::LastFrame, &Component::onLastFrame};
    double unsimulated = 0; ///< Game time that no physics step has covered yet.
    std::uint64_t work = 0;
};

inline World& world() {
    return World::current();
}

} // namespace pantry
