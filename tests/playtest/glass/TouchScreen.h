#pragma once

#include "engine/core/Math.h"

#include <cstdint>

// A phone's touch screen as the window hears of it: each finger goes into SDL's queue of events, as the system puts it
// there, and reaches the game only through the window. Places are shares of the screen's width and height, from its
// top left corner; the mouse's are in the window's points.
namespace pantry::touchScreen {

/// Makes a touch screen known to SDL, which the window must have started: again after each launch.
void connect();

void press(std::int64_t finger, Vec2 place);
void move(std::int64_t finger, Vec2 place, Vec2 step);
void lift(std::int64_t finger, Vec2 place);

/// The mouse, by the same way in. `right` is its right button, and else its left.
void pressMouse(Vec2 point, bool right);
/// With the buttons that are held.
void moveMouse(Vec2 point, bool leftHeld, bool rightHeld);
void liftMouse(Vec2 point, bool right);

} // namespace pantry::touchScreen
