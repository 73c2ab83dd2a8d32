#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <vector>

namespace pantry {

void logFailure(Ref<const Tracked> owner, const std::exception& failure);

/// Runs one call; an exception is logged under the owner's name and ends only that call.
template <class Call>
void guarded(const Tracked& owner, Call&& call) {
    const Ref<const Tracked> handle = owner;
    try {
        call();
    } catch (const std::exception& failure) {
        logFailure(handle, failure);
    }
}

/// A function with an owner. It does nothing once the owner is gone.
///
///     Action a{*this, &Door::open};        Action b{*this, [this] { open(true); }};
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <std::derived_from<Tracked> Owner, class Function>
    Callback(Owner& owner, Function call) : owner(owner) {
        if constexpr (std::is_member_function_pointer_v<Function>)
            function = [&owner, call](Args... args) { (owner.*call)(args...); };
        else
            function = std::move(call);
    }

    explicit operator bool() const { return bool(owner); }
    bool ownedBy(const Tracked& candidate) const { return owner == &candidate; }

    void operator()(Args... args) const {
        // The copy lets the function replace the callback that holds it.
        if (owner)
            guarded(*owner, [&, call = function] { call(args...); });
    }

private:
    Ref<const Tracked> owner;
    std::function<void(Args...)> function;
};

using Action = Callback<>;

/// A list of listeners. A raise runs those it began with, in the order they were added.
template <class... Args>
class Event {
public:
    template <class Owner, class Function>
    void listen(Owner& owner, Function function) {
        listen(Callback<Args...>(owner, std::move(function)));
    }

    void listen(Callback<Args...> listener) {
        std::erase_if(listeners, [](const auto& each) { return !each; });
        listeners.push_back(std::move(listener));
    }

    /// Removes every listener of one owner.
    void forget(const Tracked& owner) {
        std::erase_if(listeners, [&](const auto& each) { return !each || each.ownedBy(owner); });
    }

    void clear() { listeners.clear(); }

    void raise(Args... args) const {
        for (const auto& listener : std::vector(listeners))
            listener(args...);
    }

    bool heardBy(const Tracked& owner) const {
        return std::ranges::any_of(listeners, [&](const auto& each) { return each && each.ownedBy(owner); });
    }

    /// The listeners whose owners still exist.
    int count() const {
        int alive = 0;
        for (const auto& listener : listeners)
            alive += bool(listener);
        return alive;
    }

private:
    std::vector<Callback<Args...>> listeners;
};

} // namespace pantry
