#pragma once

#include "engine/ui/Control.h"

namespace pantry {

class Button final : public Pressable {
public:
    /// The listeners that code adds and removes: `onClick.listen(*this, &Door::open)`, `onClick.clear()`.
    Event<> onClick;

    /// Adds a listener of the scene's, which clearing `onClick` leaves alone. These run first.
    template <class Owner, class Function>
    Button& bind(Owner& owner, Function function) {
        bindings.listen(owner, std::move(function));
        return *this;
    }

    /// Runs the listeners that it has now, if it is interactable.
    void click();

    void onDisable() override;

private:
    void release(const Touch& touch, bool inside) override;
    void update() override;
    bool keepsDrags() const override { return false; }

    Event<> bindings;
};

} // namespace pantry
