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

/// Keeps the buttons below it from taking a press for a moment each time it is shown, so that a card that comes up
/// under a finger on its way to something else is seen before it can be answered. They keep their colours meanwhile.
class TakesTapsLate final : public Component {
public:
    float delay = 0.8f; ///< Real seconds.

    void onEnable() override;
    void onFrame() override;
    void onDisable() override { arm(); }

private:
    void arm();

    std::vector<Ref<Button>> waiting;
    double shownAt = 0;
};

} // namespace pantry
