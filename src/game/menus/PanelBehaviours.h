#pragma once

#include "engine/core/Object.h"

// Tiny components that scenes hang on their panels.
namespace pantry {

/// Shows one of several pages, the first to begin with.
class UISliderMAnager : public Component {
public:
    std::vector<Ref<Object>> Panals;
    int Currentpanal = 0;

    void Setpanals() { showOnly(Panals, Currentpanal); }
    void GetButtontopanal(int index);

    void onFirstFrame() override { GetButtontopanal(0); }
};

/// Winds the scroll view beside it back to the top whenever it appears or goes.
class ActiveStore : public Component {
public:
    void onEnable() override { scrollToTop(); }
    void onDisable() override { scrollToTop(); }

private:
    void scrollToTop() const;
};

/// Keeps buttons out of sight while a tutorial is running.
class ButtonHandler : public Component {
public:
    std::vector<Ref<Object>> Buttons;

    void HideButton();

    void onEnable() override { HideButton(); }
};

/// Hides its object a while after it appears.
class DisableDelay : public Component {
public:
    float Time = 2; ///< Seconds of game time.

    void Delay() { hide(); }

    void onEnable() override { after(Time, &DisableDelay::Delay); }
};

/// Brings up the surroundings that its object needs.
class EnableEnv : public Component {
public:
    Ref<Object> Env;

    void onEnable() override { Env->show(); }
};

/// Takes clicks, and does nothing with them.
class IPointerClick : public Component {
public:
    void onPointerClick() override {}
};

/// A click hides its object.
class PointerClick : public Component {
public:
    void onPointerClick() override { hide(); }
};

/// Shows an arrow to a player who has not finished the tutorial.
class UserGuider : public Component {
public:
    Ref<Object> GuiderArrow;

    void onEnable() override;
};

/// Hides its object whenever that appears while advertising is off. It never brings it back.
class TurningThingsOff : public Component {
public:
    void onEnable() override;
};

/// Brings back what `TurningThingsOff` hid only because the remote configuration had not answered yet.
class AwaitAds : public Component {
public:
    explicit AwaitAds(Ref<Object> offer) : offer(offer) {}

    void onCreate() override;
    void onFrame() override;

private:
    Ref<Object> offer;
};

} // namespace pantry
