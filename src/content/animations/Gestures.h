#pragma once

#include "content/animations/Poser.h"

/// What people do on the spot. Each poses the whole body at a time in seconds, and all repeat after `loopLength`.
namespace pantry::gestures {

using Gesture = void (*)(Poser& body, float time);

inline constexpr float loopLength = 4;

void breathe(Poser& body, float time);
void swayHappily(Poser& body, float time);
void lookAround(Poser& body, float time);
void tapFoot(Poser& body, float time);
void checkWatch(Poser& body, float time);

void wave(Poser& body, float time);
void cheer(Poser& body, float time);
void dance(Poser& body, float time);

void shakeFist(Poser& body, float time);
void stamp(Poser& body, float time);
void wagFinger(Poser& body, float time);

/// These end in a pose that can be held.
void takeFromShelf(Poser& body, float time);
void layOnCounter(Poser& body, float time);
void offer(Poser& body, float time);
void exchange(Poser& body, float time);

/// Changes only the arms.
void carryBasket(Poser& body);
void holdParcel(Poser& body, float outstretched = 0);

} // namespace pantry::gestures
