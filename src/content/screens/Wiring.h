#pragma once

#include "engine/ui/Text.h"

// Small links between widgets, for what a button's bindings cannot say.
namespace pantry {

/// Runs an action whenever its object comes into view or leaves it.
class Visibility final : public Component {
public:
    Action shown;
    Action hidden;

    void onEnable() override { shown(); }
    void onDisable() override { hidden(); }
};

/// Makes one text repeat another.
class Echo final : public Component {
public:
    Echo(Ref<Text> source, Ref<Text> copy) : source(source), copy(copy) {}

    void onLateFrame() override { copy->text = source->text; }

private:
    Ref<Text> source;
    Ref<Text> copy;
};

} // namespace pantry
