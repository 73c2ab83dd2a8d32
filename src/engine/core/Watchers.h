#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Components for a link between objects that is too small to have a class of its own.
namespace pantry {

/// Runs an action whenever its object comes into view or leaves it.
class Visibility final : public Component {
public:
    Action shown;
    Action hidden;

    void onEnable() override { shown(); }
    void onDisable() override { hidden(); }
};

/// Follows something that raises no event, late in every frame for as long as its object is in view.
class EveryFrame final : public Component {
public:
    explicit EveryFrame(std::function<void()> update) : update(std::move(update)) {}

    void onLateFrame() override { update(); }

private:
    std::function<void()> update;
};

} // namespace pantry
