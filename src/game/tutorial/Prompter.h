#pragma once

#include "engine/core/Object.h"

namespace pantry {

/// Keeps hints and switches in step with the state of the game while the tutorial's object is shown, and puts them
/// all back when that is hidden.
class Prompter final : public Component {
public:
    using Condition = std::function<bool()>;

    /// Calls `apply` with the condition's new value whenever it changes. It begins as false.
    void follow(Condition holds, Object& target, std::function<void(Object&, bool)> apply) {
        cues.push_back({std::move(holds), target, std::move(apply)});
    }
    /// For something that starts hidden.
    void showWhile(Object& target, Condition holds) { follow(std::move(holds), target, &Object::setShown); }
    void hideWhile(Object& target, Condition holds) {
        follow(std::move(holds), target, [](Object& object, bool on) { object.setShown(!on); });
    }
    /// Hides a pointer that a lesson has shown, once its work is done.
    void dismissWhen(Object& pointer, Condition done) {
        follow([&pointer, done = std::move(done)] { return pointer.isShown() && done(); }, pointer,
               [](Object& object, bool on) { object.setShown(object.isShown() && !on); });
    }

    void onLateFrame() override {
        for (Cue& cue : cues)
            cue.set(cue.holds());
    }
    void onDisable() override {
        for (Cue& cue : cues)
            cue.set(false);
    }

private:
    struct Cue {
        Condition holds;
        Ref<Object> target;
        std::function<void(Object&, bool)> apply;
        bool held = false;

        void set(bool now) {
            if (std::exchange(held, now) != now && target)
                apply(*target, now);
        }
    };

    std::vector<Cue> cues;
};

} // namespace pantry
