#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace pantry {

class Object;

/// What a routine waits for. Make one with the functions below and `co_await` it.
struct Wait {
    double gameTime = 0; ///< Not before this moment.
    double realTime = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}
};

/// A timed wait lasts at least a frame.
Wait seconds(float gameSeconds);
Wait realSeconds(float duration);
Wait nextFrame();
/// Does not pause if the condition already holds.
Wait until(std::function<bool()> condition);
/// Until the object's own flag is off, or it is gone.
Wait untilHidden(Ref<Object> object);

/// A coroutine that tells a story over several frames. `Component::start` runs one, and a routine may
/// `co_await` another. Take its parameters by value, and never make a capturing lambda one.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        /// A member routine remembers whose member it is, and is never resumed after that is gone.
        template <class Self, class... Args>
            requires std::derived_from<std::remove_cvref_t<Self>, Tracked>
        explicit promise_type(Self&& self, Args&&...) : subject(self.life()) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        auto final_suspend() noexcept {
            struct ReturnToCaller : std::suspend_always {
                std::coroutine_handle<> await_suspend(Frame done) noexcept { return done.promise().caller; }
            };
            return ReturnToCaller{};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Life subject;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame)
            frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().failure)
            std::rethrow_exception(frame.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// A started routine or a pending invocation. Dropping the handle does not stop it.
class Job {
public:
    /// What the scheduler keeps of one.
    struct State : Tracked {
        virtual bool pending() const = 0;
        bool stopped = false;
    };

    Job() = default;
    explicit Job(State& state) : state(state) {}

    bool running() const { return state && state->pending(); }
    void stop() const {
        if (state)
            state->stopped = true;
    }

private:
    Ref<State> state;
};

} // namespace pantry
