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

/// Keeps widgets in step with something that raises no event, for as long as its object is in view.
class EveryFrame final : public Component {
public:
    explicit EveryFrame(std::function<void()> update) : update(std::move(update)) {}

    void onLateFrame() override { update(); }

private:
    std::function<void()> update;
};

inline void keepWritten(Text& text, std::function<std::string()> words) {
    text.object().add<EveryFrame>([&text, words = std::move(words)] { text.text = words(); });
}

/// Shows the stand-in whenever the original is hidden.
inline void showInPlaceOf(Object& original, Object& standIn) {
    standIn.parent()->add<EveryFrame>([&original, &standIn] { standIn.setShown(!original.isShown()); });
}

} // namespace pantry
