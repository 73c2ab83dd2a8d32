#pragma once

#include <functional>
#include <utility>

namespace pantry {

void addLaunchReset(std::function<void()> reset);
void resetStaticState();

/// A static variable that takes its launch value again whenever a `World` starts.
/// Static `Ref`s, `Action`s and `Event`s need none: they empty themselves.
///
///     static inline PerRun<bool> isOpen{false};
template <class T>
class PerRun {
public:
    explicit PerRun(T launch = {}) : value(launch) {
        addLaunchReset([this, launch] { value = launch; });
    }
    PerRun(const PerRun&) = delete;

    PerRun& operator=(T next) {
        value = std::move(next);
        return *this;
    }
    operator T&() { return value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    T value;
};

} // namespace pantry
