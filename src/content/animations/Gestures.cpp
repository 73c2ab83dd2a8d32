/*
 * Poses a body for gestures, computing everything from the arguments and keeping nothing between
 * calls. The timed gestures work outwards from the middle: hips and trunk first, then the stance
 * and arms, and the head and face last. `carryBasket` and `holdParcel` set only the arms, and
 * measure from where the hips are at that moment, so they belong after whatever moves the hips.
 */
#include "content/animations/Gestures.h"

namespace pantry::gestures {
namespace {

using namespace skeleton;

/// A sine that repeats a whole number of times in the loop.
float beat(float time, int timesInLoop) {
    // A whole number of repeats makes the value 0 at both ends of the loop, so it joins without a
    // jump.
    return std::sin(2 * pi * time * float(timesInLoop) / loopLength);
}

float rise(float time, float from, float to) {
    return glm::smoothstep(from, to, time);
}

/// Rises to 1 after `from`, and is back at 0 by `to`.
float during(float time, float from, float to, float ease) {
    // From 0.6 to 2.6 with an ease of 0.4, this climbs until 1.0, holds 1 until 2.2 and is gone by
    // 2.6. The span must be at least twice the ease, or the two ramps overlap and 1 is never
    // reached.
    return rise(time, from, from + ease) - rise(time, to - ease, to);
}

float blink(float time) {
    return during(time, 2.6f, 2.78f, 0.08f);
}

void standEasy(Poser& body, float time, float sink = 0) {
    body.shiftHips({0.008f * beat(time, 1), -0.003f - sink + 0.0015f * beat(time, 2), 0});
    body.turn(Chest, -1.2f * beat(time, 2), 0, beat(time, 1));
    body.stand();
    for (Side side : bothSides)
        body.swingArm(side, -2 + 2 * beat(time, 2), 11, 16);
}

void handOnHip(Poser& body, Side side) {
    // Measured from the hips as they are now, so the hand stays with a hip that has shifted.
    body.reach(side, body.placeOf(Hips).position + Vec3(float(side) * 0.22f, 0.1f, 0.03f), {1, 0, -0.4f});
}

// Where the right wrist starts from and returns to in the gestures that reach for something.
constexpr Vec3 rightHandAtRest{0.29f, 0.77f, 0.05f};
constexpr Expression furious{.smile = -1, .open = 0.9f, .frown = 1, .squint = 0.25f};

} // namespace

void breathe(Poser& body, float time) {
    standEasy(body, time);
    body.turn(Head, beat(time, 2), 5 * beat(time, 1), -1.5f * beat(time, 1));
    body.express({.squint = blink(time)});
}

void swayHappily(Poser& body, float time) {
    const float sway = beat(time, 3);
    body.shiftHips({0.035f * sway, 0, 0});
    body.turn(Hips, 0, 0, 4 * sway);
    body.turn(Chest, -2, 6 * sway, -8 * sway);
    // The hips are lowest in mid-sway, by 0.028, and only 0.008 down at either end, so they travel
    // in a shallow curve instead of a straight line.
    standEasy(body, time, 0.008f + 0.02f * (1 - sway * sway));
    body.swingArm(Right, 14 * sway, 18, 30);
    body.turn(Head, -4, 0, -6 * sway);
    body.express({.smile = 1, .open = 0.65f, .frown = -0.6f, .squint = blink(time)});
}

void lookAround(Poser& body, float time) {
    // Goes to 1 for the first look and to -1 for the second, with a pause at 0 between 1.7 and
    // 2.1.
    const float glance = during(time, 0.2f, 1.7f, 0.45f) - during(time, 2.1f, 3.7f, 0.45f);
    body.turn(Chest, 0, 10 * glance);
    standEasy(body, time);
    body.turn(Head, -3 * std::abs(glance), 32 * glance, 3 * glance);
    body.express({.smile = 0.35f, .frown = -0.4f, .squint = blink(time)});
}

void tapFoot(Poser& body, float time) {
    // Only the upper half of the sine counts, so the foot rests for half of each tap.
    const float tap = glm::max(beat(time, 8), 0.0f);
    body.shiftHips({-0.03f, 0, 0});
    standEasy(body, time, 0.012f);
    body.placeFoot(Right, {0.15f, ankleHeight + 0.018f * tap, 0.1f}, -22 * tap, 22);
    handOnHip(body, Right);
    body.turn(Head, 2 * tap, 8, 6);
    // The larger of the two is taken, so a blink shows through the narrowed eyes without adding to
    // them.
    body.express({.smile = 0, .squint = glm::max(0.25f, blink(time))});
}

void checkWatch(Poser& body, float time) {
    // One value drives the wrist, the head and the face, so that they arrive and leave together.
    const float look = during(time, 0.6f, 2.6f, 0.4f);
    standEasy(body, time);
    body.reach(Right, blend(rightHandAtRest, {0.04f, 1.13f, 0.28f}, look), {look + 0.3f, -0.4f, look - 1});
    body.turn(Head, 20 * look, 6 * look);
    body.express({.smile = 0.5f - 0.5f * look, .frown = -0.7f * look, .squint = blink(time)});
}

void wave(Poser& body, float time) {
    const float flap = beat(time, 9);
    body.turn(Chest, -2, 0, 5);
    standEasy(body, time);
    // The hand dips slightly as it swings out and rises as it swings in, moving between 0.36 and
    // 0.52 to the side.
    body.reach(Right, {0.44f + 0.08f * flap, 1.54f - 0.02f * flap, 0.12f}, {0.8f, -1, 0});
    body.turn(Head, -3, 0, 7);
    body.express({.smile = 1, .open = 0.8f, .frown = -0.8f});
}

void cheer(Poser& body, float time) {
    const float bounce = beat(time, 7);
    // The upper half of the bounce is the jump. The lower half leaves the feet on the ground and
    // sinks the hips instead, to 0.095 below standing.
    const float air = 0.16f * glm::max(bounce, 0.0f);
    body.shiftHips({0, air - 0.015f + 0.08f * glm::min(bounce, 0.0f), 0});
    body.turn(Chest, -6 * bounce);
    for (Side side : bothSides) {
        // The feet rise further than the hips, 0.216 against 0.145 at the top, so the legs fold in
        // the air.
        body.placeFoot(side, {float(side) * 0.12f, ankleHeight + air * 1.35f, -air * 0.4f}, air * 200, 12);
        body.reach(side, {float(side) * 0.42f, 1.56f + air + 0.1f * bounce, 0.1f}, {1, -0.6f, 0});
    }
    body.turn(Head, -9);
    body.express({.smile = 1, .open = 1, .frown = -1, .squint = 0.3f});
}

void dance(Poser& body, float time) {
    const float swing = beat(time, 6);
    // The hips dip in the middle of each swing, to -0.08, and come up to -0.02 at its ends.
    body.shiftHips({0.06f * swing, -0.02f - 0.06f * (1 - swing * swing), 0});
    body.turn(Hips, 0, 18 * swing, 7 * swing);
    body.turn(Chest, -3, -26 * swing, -12 * swing);
    body.stand(0.15f);
    // The hands take turns: with `swing` at 1 the right is at 1.58 and the left at 1.18.
    for (Side side : bothSides)
        body.reach(side, {float(side) * 0.4f, 1.38f + 0.2f * swing * float(side), 0.17f}, {0.6f, -1, 0});
    body.turn(Head, -6, 0, -7 * swing);
    body.express({.smile = 1, .open = 1, .frown = -1, .squint = 0.3f});
}

void shakeFist(Poser& body, float time) {
    const float shake = beat(time, 16);
    body.turn(Chest, 9, -10);
    standEasy(body, time, 0.02f);
    // Height and reach follow the same beat, so the fist moves on a slant, up and forwards
    // together.
    body.reach(Right, {0.34f, 1.48f + 0.04f * shake, 0.26f + 0.06f * shake}, {0.6f, -1, 0});
    body.turn(Head, -4 + 2 * shake, 8);
    body.express(furious);
}

void stamp(Poser& body, float time) {
    const float step = beat(time, 7);
    // The hips move away from the foot that is lifted, over the one that stands.
    body.shiftHips({-0.025f * step, -0.035f + 0.025f * std::abs(step), 0});
    body.turn(Chest, 10, 0, 5 * step);
    for (Side side : bothSides) {
        // One sine serves both feet: its upper half lifts the right and its lower half the left,
        // so they are never off the ground together.
        const float lift = glm::max(step * float(side), 0.0f);
        body.placeFoot(side, {float(side) * 0.14f, ankleHeight + 0.18f * lift, 0.04f * lift}, 0, 18);
        body.swingArm(side, 10 + 35 * std::abs(step), 28, 30 + 70 * std::abs(step));
    }
    body.turn(Head, -6, 12 * beat(time, 14));
    body.express(furious);
}

void wagFinger(Poser& body, float time) {
    const float wag = beat(time, 11);
    body.turn(Chest, 7);
    standEasy(body, time);
    handOnHip(body, Left);
    body.reach(Right, {0.27f + 0.08f * wag, 1.35f, 0.33f}, {0.3f, -1, 0});
    body.turn(Head, 0, -18 * wag);
    body.express({.smile = -1, .frown = 1, .squint = 0.35f});
}

void takeFromShelf(Poser& body, float time) {
    // The two movements overlap between 0.55 and 0.95, so the hand goes from the shelf to the body
    // without stopping.
    const float out = during(time, 0, 0.95f, 0.38f);
    const float across = during(time, 0.55f, 1.5f, 0.4f);
    body.turn(Spine, 9 * out + 5 * across, -12 * out - 26 * across);
    standEasy(body, time);
    // The inner blend takes the wrist to the shelf and drops back to rest between 0.95 and 1.1.
    // That return is not seen, because `across` is 1 for just that time. When `across` then lets
    // go, the wrist goes straight to rest and does not visit the shelf again.
    const Vec3 wrist =
        blend(blend(rightHandAtRest, {0.14f, 1.2f, 0.55f}, rise(time, 0, 0.38f) - rise(time, 0.95f, 1.1f)),
              {-0.16f, 0.98f, 0.3f}, across);
    body.reach(Right, wrist, {0.7f, -0.6f, -0.3f});
    body.turn(Head, -6 * out + 14 * across, 10 * out - 8 * across);
    body.express({.smile = 0.8f, .frown = -out});
}

void layOnCounter(Poser& body, float time) {
    const float across = during(time, 0, 0.6f, 0.3f);
    // Begins at 0.3, just as `across` starts to fade, and is full at 0.65, after `across` has
    // ended at 0.6. The hand therefore passes from the body to the counter, and later returns
    // directly to rest.
    const float out = during(time, 0.3f, 1.4f, 0.35f);
    body.turn(Spine, 4 * across + 12 * out, -24 * across - 8 * out);
    standEasy(body, time);
    body.reach(Right, blend(blend(rightHandAtRest, {-0.14f, 1.0f, 0.28f}, across), {0.12f, 1.1f, 0.52f}, out),
               {0.7f, -0.6f, -0.3f});
    body.turn(Head, 12 * across, 8 * out);
    body.express({.smile = 0.7f});
}

void offer(Poser& body, float time) {
    body.turn(Spine, 7, -12);
    standEasy(body, time);
    body.reach(Right, {0.17f, 1.2f + 0.006f * beat(time, 2), 0.52f}, {0.5f, -1, 0});
    // Levelled after the reach, since that moves the arm the grip hangs on.
    body.levelGrip(Right);
    body.turn(Head, -6, 11, 4);
    body.express({.smile = 0.9f, .frown = -0.6f, .squint = blink(time)});
}

void exchange(Poser& body, float time) {
    const float out = during(time, 0.1f, 2, 0.55f);
    body.turn(Spine, 12 * out);
    standEasy(body, time);
    holdParcel(body, out);
    // The head tips back while the hands are out, and its nod starts at 1.7, before they have
    // quite returned at 2.
    body.turn(Head, -6 * out + 10 * during(time, 1.7f, 2.4f, 0.35f), 0, 4);
    body.express({.smile = 1, .open = 0.75f, .frown = -0.7f});
}

void carryBasket(Poser& body) {
    // The hand follows only half of the hips' sideways movement, but all of their height, so the
    // basket sways less than the body.
    const Vec3 hips = body.placeOf(Hips).position;
    // Close at the side and no further forward than the hip: out past the elbow, it would swing into whoever is
    // passed or stood behind.
    body.reach(Left, {hips.x * 0.5f - 0.33f, hips.y + 0.05f, 0.03f}, {0.3f, -0.3f, -1});
    body.levelGrip(Left);
}

void holdParcel(Poser& body, float outstretched) {
    // Both hands share one height, 0.16 above the hips when held close and 0.24 at full stretch,
    // so the parcel rises as it is held out and stays even from side to side.
    const float height = body.placeOf(Hips).position.y + 0.16f + 0.08f * outstretched;
    for (Side side : bothSides) {
        body.reach(side, {float(side) * 0.19f, height, 0.27f + 0.24f * outstretched});
        body.levelGrip(side);
    }
}

} // namespace pantry::gestures
