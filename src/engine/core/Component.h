#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameClock.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace pantry {

class Collider;
class Object;
struct Contact;

/// A piece of behaviour or data on an `Object`. The engine calls it at the points below; an exception that
/// leaves one is logged and ends only that call.
class Component : public Tracked {
public:
    /// Once, when the object is first active in the scene, even on a disabled component.
    virtual void onCreate() {}
    /// Whenever `isRunning` changes; `onDisable` also precedes destruction.
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Once, before the first `onFrame` or `onPhysicsStep`.
    virtual void onFirstFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    /// After every `onLateFrame`, once everything has moved for the frame: for what judges the picture as drawn.
    virtual void onLastFrame() {}
    /// The player has left the application, or come back.
    virtual void onPause() {}
    virtual void onResume() {}

    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Contact&) {}
    virtual void onCollisionStay(const Contact&) {}
    virtual void onCollisionExit(const Contact&) {}

    /// A press on the widget of this object.
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}
    virtual void onPointerClick() {}

    /// Not yet usable in a constructor.
    Object& object() const { return *holder; }
    /// Shorthand for the same on `object()`.
    void show() const;
    void hide() const;
    void setShown(bool shown) const;
    bool isShown() const;

    bool isEnabled() const { return enabled; }
    void setEnabled(bool on);
    /// Enabled, on an object that is active in the scene.
    bool isRunning() const { return running; }
    /// Removes this component alone, at the end of the frame.
    void destroyComponent();

    /// Runs a routine at once, up to its first wait. It ends when this object is deactivated or destroyed.
    Job start(Routine routine);

    /// Calls a member function or a lambda after a delay in game time. Deactivation does not cancel it.
    template <class Function>
    Job after(float delay, Function function) {
        return schedule(delay, 0, own(std::move(function)));
    }
    /// The same, and then again after every `period`.
    template <class Function>
    Job every(float period, Function function, float firstDelay = 0) {
        return schedule(firstDelay, period, own(std::move(function)));
    }

    std::string describe() const override;

protected:
    /// For a base of the engine that keeps a register of its running instances. The engine calls it apart from
    /// `onEnable` and `onDisable`, just before either, so an override of those that forgets to chain cannot leave
    /// the register wrong. Such a base declares it `final`.
    virtual void enrol(bool /*running*/) {}

private:
    friend class Object;
    friend class World;

    enum Hook : std::uint8_t { FirstFrame = 1, PhysicsStep = 2, Frame = 4, LateFrame = 8, LastFrame = 16 };

    /// The per-frame call points that `T` overrides. The frame visits no others.
    template <class T>
    static constexpr std::uint8_t hooksOf() {
        using Inherited = void (Component::*)();
        // clang-format off
        return (requires { { &T::onFirstFrame } -> std::same_as<Inherited>; } ? 0 : FirstFrame) |
               (requires { { &T::onPhysicsStep } -> std::same_as<Inherited>; } ? 0 : PhysicsStep) |
               (requires { { &T::onFrame } -> std::same_as<Inherited>; } ? 0 : Frame) |
               (requires { { &T::onLateFrame } -> std::same_as<Inherited>; } ? 0 : LateFrame) |
               (requires { { &T::onLastFrame } -> std::same_as<Inherited>; } ? 0 : LastFrame);
        // clang-format on
    }

    template <class Self, class Result>
    Action own(Result (Self::*member)()) {
        return {static_cast<Self&>(*this), member};
    }
    Action own(std::function<void()> function) { return {*this, std::move(function)}; }

    Job schedule(float delay, float period, Action action);
    void create();
    /// Calls `onEnable` or `onDisable` if one is owed.
    void settle();
    void beginIfNew();

    Object* holder = nullptr;
    std::uint64_t serial = 0;
    std::uint8_t hooks = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool begun = false;
    bool listed = false;
};

} // namespace pantry
