#pragma once

#include "engine/core/Component.h"

namespace pantry {

/// Runs the routines and the delayed invocations. Components reach it through `start`, `after` and `every`.
class Scheduler : public Service<Scheduler> {
public:
    Scheduler();
    ~Scheduler();

    Job start(Component& owner, Routine routine);
    /// A `period` of 0 calls it once.
    Job schedule(float delay, float period, Action action);
    void update();
    int count() const { return int(stories.size() + invocations.size()); }

private:
    friend struct Wait;
    struct Story;
    struct Invocation;

    void resume(Story& story);

    std::vector<std::unique_ptr<Story>> stories;
    std::vector<std::unique_ptr<Invocation>> invocations;
    Story* telling = nullptr;
};

} // namespace pantry
