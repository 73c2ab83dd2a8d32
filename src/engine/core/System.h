#pragma once

namespace pantry {

/// A part of the engine that has work to do in every frame. It joins the living `World` on construction, and each
/// stage calls the systems in that order.
///
/// Components hold on to systems, so the first system to go takes every object with it: a derived destructor
/// begins with `closeWorld()`.
class System {
public:
    System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System();

    /// Input and interface events.
    virtual void beginFrame() {}
    /// Before the frame's physics steps, and after them, also when there are none.
    virtual void beforePhysics() {}
    virtual void afterPhysics() {}
    /// One step of `GameClock::physicsStep`, after every `onPhysicsStep`.
    virtual void physicsStep() {}
    /// Agents and animation: after the tweens, before `onLateFrame`.
    virtual void animate() {}
    /// After destruction and scene loads: the save commit, layout, sound.
    virtual void endFrame() {}

protected:
    static void closeWorld();
};

} // namespace pantry
