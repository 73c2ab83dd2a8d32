/*
 * Takes a component through its life: `create` runs once on an active object, `settle` compares
 * what should run with what does and reports a change, and `beginIfNew` gives the first frame.
 */
#include "engine/core/Component.h"

#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace pantry {

void Component::show() const {
    holder->show();
}

void Component::hide() const {
    holder->hide();
}

void Component::setShown(bool shown) const {
    holder->setShown(shown);
}

bool Component::isShown() const {
    return holder->isShown();
}

void Component::setEnabled(bool on) {
    enabled = on;
    // Before creation only the flag changes, so `onEnable` cannot come ahead of `onCreate`.
    if (created)
        settle();
}

void Component::destroyComponent() {
    // Only queued, so a component may ask for this from within its own calls.
    world().doomedComponents.emplace_back(this);
}

Job Component::start(Routine routine) {
    return Scheduler::current().start(*this, std::move(routine));
}

Job Component::schedule(float delay, float period, Action action) {
    return Scheduler::current().schedule(delay, period, std::move(action));
}

std::string Component::describe() const {
    return fmt::format("{} on \"{}\"", Tracked::describe(), holder->name);
}

void Component::create() {
    if (created || !holder->isActive())
        return;
    created = true;
    guarded(*this, [this] { onCreate(); });
}

void Component::settle() {
    const bool shouldRun = created && enabled && holder->isActive();
    if (shouldRun == running)
        return;
    // Set before the calls below, so that a hook which disables the component again finds the new
    // state and settles correctly.
    running = shouldRun;
    if (running)
        world().enlist(*this);
    guarded(*this, [this, shouldRun] { enrol(shouldRun); });
    guarded(*this, [this, shouldRun] { shouldRun ? onEnable() : onDisable(); });
}

void Component::beginIfNew() {
    if (begun || !running)
        return;
    begun = true;
    guarded(*this, [this] { onFirstFrame(); });
}

} // namespace pantry
