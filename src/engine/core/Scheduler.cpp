/*
 * Runs coroutines and delayed actions frame by frame. `start` runs a routine at once up to its
 * first wait. Awaiting a `Wait` finds the story being resumed through `telling` and leaves there
 * the coroutine to continue and what it waits for. `update` then resumes the stories whose wait is
 * over, calls the actions that are due, and drops whatever is no longer pending.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Object.h"

namespace pantry {
namespace {

/// Frame times are floats, so a sum of them can fall a hair short of the round number it stands for.
constexpr double timeSlack = 1e-6;

// A routine without a subject carries the default `Life`. That one is never alive, so it has to be
// told apart from a subject that is gone.
bool subjectExists(Routine::Frame frame) {
    const Life subject = frame.promise().subject;
    return subject == Life{} || subject.alive();
}

} // namespace

/// A started routine, and what its innermost call is waiting for.
struct Scheduler::Story final : Job::State {
    Story(Component& owner, Routine routine)
        : owner(owner), deactivations(owner.object().deactivations()), root(std::move(routine)), waiting(root.frame) {}

    // A changed deactivation number ends the story for good, even if the object is active again by
    // now. The innermost call is checked besides the root, as it may be a member of something
    // else.
    bool pending() const override {
        return !stopped && owner && owner->object().deactivations() == deactivations && subjectExists(root.frame) &&
               subjectExists(waiting);
    }

    bool waitIsOver() const {
        // A condition decides alone; the times and the frame count are not looked at.
        if (wait.condition)
            return wait.condition();
        const GameClock& clock = gameClock();
        // The frame count makes a wait of zero seconds last until the next frame.
        return clock.frameCount > waitFrame && clock.now + timeSlack >= wait.gameTime &&
               clock.realNow + timeSlack >= wait.realTime;
    }

    Ref<Component> owner;
    std::uint32_t deactivations;
    Routine root;
    Routine::Frame waiting;
    Wait wait;
    std::int64_t waitFrame = 0;
};

struct Scheduler::Invocation final : Job::State {
    bool pending() const override { return !stopped && action; }

    Action action;
    double due = 0;
    float period = 0;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Job Scheduler::start(Component& owner, Routine routine) {
    if (!owner.object().isActive()) {
        logWarning("{}: a routine cannot start on an inactive object", owner.describe());
        return {};
    }
    // Held by pointer, so the reference survives when the routine starts others and the list
    // grows.
    Story& story = *stories.emplace_back(std::make_unique<Story>(owner, std::move(routine)));
    resume(story);
    return Job(story);
}

Job Scheduler::schedule(float delay, float period, Action action) {
    Invocation& invocation = *invocations.emplace_back(std::make_unique<Invocation>());
    invocation.action = std::move(action);
    invocation.due = gameClock().now + delay;
    invocation.period = period;
    return Job(invocation);
}

void Scheduler::resume(Story& story) {
    // While it runs, the call that was waiting may return and be gone; only the root is sure to exist.
    const Routine::Frame waiting = std::exchange(story.waiting, story.root.frame);
    // A routine may start another while it runs, so the outer story is put back afterwards.
    Story* const outer = std::exchange(telling, &story);
    // Cleared before resuming, because the next `co_await` fills it in again.
    story.wait = {};
    waiting.resume();
    telling = outer;

    if (story.root.frame.done()) {
        story.stopped = true;
        // Rethrows what the root routine left uncaught, if anything.
        guarded(*story.owner, [&] { story.root.await_resume(); });
    }
}

void Scheduler::update() {
    // What is started from here on waits for the next frame.
    const std::size_t storyCount = stories.size(), invocationCount = invocations.size();

    for (std::size_t i = 0; i < storyCount; ++i) {
        Story& story = *stories[i];
        try {
            if (story.pending() && story.waitIsOver())
                resume(story);
        } catch (const std::exception& failure) {
            // A condition that throws ends its own story; the others go on.
            story.stopped = true;
            logFailure(story.owner, failure);
        }
    }

    const double now = gameClock().now;
    for (std::size_t i = 0; i < invocationCount; ++i) {
        Invocation& invocation = *invocations[i];
        if (!invocation.pending() || now + timeSlack < invocation.due)
            continue;
        // Settled before the action runs, so a single call already reads as over inside it.
        invocation.stopped = invocation.period <= 0;
        // Keeps the rhythm but drops missed periods. With a period of 1 and due at 5, a call at
        // 5.02 is next due at 6; a call at 8 is next due at 8, then at 9.
        invocation.due = std::max(invocation.due + invocation.period, now);
        invocation.action();
    }

    const auto isOver = [](const auto& job) { return !job->pending(); };
    // Erased only after both walks, so the indices above stay valid.
    std::erase_if(stories, isOver);
    std::erase_if(invocations, isOver);
}

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    Scheduler::Story& story = *Scheduler::current().telling;
    // The address is taken for a `Routine` frame, so only a `Routine` may await a `Wait`, and only
    // while `resume` runs it.
    story.waiting = Routine::Frame::from_address(waiting.address());
    story.waitFrame = gameClock().frameCount;
    story.wait = std::move(*this);
}

Wait seconds(float gameSeconds) {
    return {.gameTime = gameClock().now + gameSeconds};
}

Wait realSeconds(float duration) {
    return {.realTime = gameClock().realNow + duration};
}

Wait nextFrame() {
    return {};
}

Wait until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

Wait untilHidden(Ref<Object> object) {
    return until([object] { return !object || !object->isShown(); });
}

} // namespace pantry
