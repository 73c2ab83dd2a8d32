#pragma once

#include "engine/core/Tween.h"
#include "engine/ui/Widget.h"

// Small movements of a widget. They count real time, so they play while the game stands still.
namespace pantry {

/// Fades its widget in whenever it is shown.
class Appear final : public Component {
public:
    float duration = 0.22f;
    float fromScale = 1;
    Vec2 fromOffset{};

    bool isPlaying() const { return entrance.running(); }
    /// What the entrance adds to its widget's offset just now; nothing once it is at rest.
    Vec2 displacement() const { return shift; }

    void onEnable() override;
    void onDisable() override;

private:
    void pose(float progress);

    Tween entrance;
    Vec2 shift{};
};

/// Swells and shrinks its widget for as long as it is enabled.
class Pulse final : public Component {
public:
    explicit Pulse(float swell = 0.15f) : swell(swell) {}

    float swell; ///< The share by which it grows.
    float period = 0.8f;

    void onFrame() override;
    void onDisable() override { object().setLocalScale(1); }
};

/// Mimes a drag with its widget, over and over: it fades in, travels and fades out.
class Swipe final : public Component {
public:
    explicit Swipe(Vec2 way) : way(way) {}

    Vec2 way;
    float period = 1.5f;

    void onEnable() override { began = gameClock().realNow; }
    void onFrame() override;

private:
    double began = 0;
    Vec2 shift{};
};

/// Sways its widget back and forth for as long as it is shown.
class Sway final : public Component {
public:
    Vec2 reach{0, 4};
    float period = 0.8f;

    void onFrame() override;

private:
    Vec2 shift{};
};

/// Rattles its widget in bursts, like a ringing bell, for as long as it is enabled.
class Shake final : public Component {
public:
    float degrees = 14;
    float period = 1.2f; ///< Of one burst and the pause after it.

    void onFrame() override;
    void onDisable() override { object().get<Widget>().angle = 0; }
};

} // namespace pantry
