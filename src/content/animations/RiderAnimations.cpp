/*
 * Builds the clips and states of a cyclist, and the flailing of one who is thrown off. Most riding
 * clips start from `sit`, which settles the trunk on the saddle and then puts hands and feet on
 * the bicycle, and afterwards change only what differs. "Speed", which is negative when rolling
 * backwards, and "isAirborne" choose between the states. Both sets are built on first use and
 * shared afterwards.
 */
#include "content/animations/RiderAnimations.h"

#include "content/animations/Poser.h"
#include "engine/animation/Animator.h"

namespace pantry::animations {
namespace {

using namespace skeleton;

// Coming to rest uses half of this, so that a speed near the limit does not make the foot dither:
// the rider sets off above 0.4 and stops below 0.2, and 0.3 changes nothing.
constexpr float rolling = 0.4f; ///< Slower than this, a foot goes down.

float wave(float time, float period) {
    return std::sin(2 * pi * time / period);
}

/// On the saddle, bowed this many degrees, eyes on the road.
void sit(Poser& body, float bow, Vec3 shift = {}) {
    // `shiftHips` adds to the rest pose, so the rest position is subtracted to land on the saddle
    // exactly.
    body.shiftHips(seatedHips - joints[Hips].position + shift);
    body.turn(Hips, bow * 0.35f);
    body.turn(Spine, bow * 0.4f);
    body.turn(Chest, bow * 0.25f);
    // The three turns above add up to the whole bow, and the head takes back four fifths. Bowed by
    // 20 degrees, the trunk turns 7, 8 and 5, the head -16, and the gaze ends 4 degrees down.
    body.turn(Head, -bow * 0.8f);
    // Limbs come last, since they are solved from the shoulders and hips as the trunk has left
    // them.
    for (const Side side : bothSides) {
        body.reach(side, bicycleModel::stemFoot + bicycleModel::rightGrip * Vec3(side, 1, 1));
        body.placeFoot(side, bicycleModel::crankAxle + Vec3(float(side) * bicycleModel::pedalSpread, 0.1f, 0));
    }
}

// A sway of one degree each way every 0.75 s fits four times into the 3 s, so the loop has no
// seam. Another length must also be a whole number of sways.
Clip seated(std::string name, float bow, Expression face, Vec3 shift = {}) {
    return {.name = std::move(name), .length = 3, .pose = [=](float time, Posture bones) {
                Poser body(bones);
                sit(body, bow + wave(time, 0.75f), shift);
                body.express(face);
            }};
}

Clip idle() {
    return {.name = "Idle", .length = 8, .pose = [](float time, Posture bones) {
                Poser body(bones);
                sit(body, 20 + wave(time, 4), {-0.05f, -0.03f, 0.04f});
                // Multiplying the wave by its own size keeps the sign but makes the head linger
                // near the middle: 11 degrees after 1 s, the full 22 after 2.
                body.turn(Head, 0, 22 * wave(time, 8) * std::abs(wave(time, 8)));
                body.express({});
            }};
}

/// Paddles backwards with the left foot, looking over a shoulder.
Clip reverse() {
    return {.name = "Reverse", .length = 0.7f, .pose = [](float time, Posture bones) {
                Poser body(bones);
                sit(body, 22, {-0.04f, -0.03f, 0.03f});
                body.turn(Chest, 0, -10);
                body.turn(Head, 0, -55);
                // The added 0.175 s is a quarter of the period, so the foot is in the air exactly
                // while it swings back, from 0.175 to 0.525 s. For the rest it is down and moves
                // forwards past the bicycle, as it would when pushing it backwards.
                const float lift = 0.07f * std::max(0.0f, -wave(time + 0.175f, 0.7f));
                // Replaces the pose that `sit` gave this leg; the right foot stays at its pedal.
                body.placeFoot(Left, proppingAnkle + Vec3(0, lift, 0.16f * wave(time, 0.7f)), proppingPitch);
                body.express({.smile = 0.2f});
            }};
}

/// Steps through the low frame, between standing at one side and the saddle.
Clip stepOver(std::string name, Side side, bool mounting) {
    return {.name = std::move(name), .loops = false, .pose = [=](float time, Posture bones) {
                // How far the rider is from the saddle: 1 standing beside the bicycle, 0 seated.
                // Time counts as a share from 0 to 1, and mounting runs it backwards.
                const float off = glm::smoothstep(0.0f, 1.0f, mounting ? 1 - time : time);
                const Vec3 beside{float(side) * 0.5f, 0, 0.1f};
                Poser body(bones);
                // At 1 the shift cancels the move to the saddle that `sit` makes, leaving the hips
                // at standing height beside the bicycle. The hands stay on the grips throughout.
                sit(body, 20 * (1 - off), (beside + joints[Hips].position - seatedHips) * off);
                for (const Side leg : bothSides) {
                    const Vec3 ankle = blend(body.placeOf(onSide(leg, LeftFoot)).position,
                                             beside + joints[onSide(leg, LeftFoot)].position, off);
                    // Only the leg on the far side has to clear the frame. Its lift is 0.4 half
                    // way and nothing at either end, so both feet start and finish where they
                    // belong.
                    body.placeFoot(leg, ankle + worldUp * (leg == side ? 0 : 0.4f * std::sin(pi * off)));
                }
            }};
}

auto speedAbove(float limit) {
    return [limit](const Animator& animator) { return animator.getFloat("Speed") > limit; };
}

auto speedBelow(float limit) {
    return [limit](const Animator& animator) { return animator.getFloat("Speed") < limit; };
}

AnimationSetPtr makeRider() {
    auto set = std::make_shared<AnimationSet>();
    set->bones = boneNames();
    set->add(idle());
    set->add(seated("IdleToStart", 29, {}));
    // Entered above 3 and left below 2, so a speed of 2.5 keeps whichever state the rider is in.
    set->addBlend("Riding", "Speed",
                  {{7, seated("Cruise", 26, {.smile = 0.8f})},
                   {9.5f, seated("Sprint", 42, {.smile = 0.9f, .open = 0.4f, .frown = 0.5f}, {0, 0.06f, 0.1f})}});
    set->add(seated("InAir", 30, {.smile = 1, .open = 0.8f, .frown = -1}, {0, 0.12f, 0.08f}));
    set->add(reverse());
    set->add(stepOver("OnBike", Left, true));
    set->add(stepOver("OnBikeFlipped", Right, true));
    set->add(stepOver("OffBike", Left, false));

    // Every way into and out of "Idle" leads through the clips that lift the left foot or put it down.
    set->transitions = {{"Idle", "IdleToStart", speedAbove(rolling), 0.3f},
                        {"Idle", "Reverse", speedBelow(-rolling), 0.3f},
                        {"Reverse", "Idle", speedAbove(-rolling / 2), 0.3f},
                        {"IdleToStart", "Idle", speedBelow(rolling / 2), 0.4f},
                        {"IdleToStart", "Riding", speedAbove(3), 0.5f},
                        {"Riding", "InAir", whenBool("isAirborne"), 0.15f},
                        {"Riding", "IdleToStart", speedBelow(2), 0.4f},
                        {"InAir", "Riding", whenBool("isAirborne", false)},
                        {"OnBike", "Idle"},
                        {"OnBikeFlipped", "Idle"}};
    return set;
}

/// It starts at rest, because the ragdoll measures each turn from the first pose it sees.
void flail(float time, Posture bones) {
    const float begun = glm::smoothstep(0.05f, 0.25f, time);
    // Rises with `begun`, then fades between 1 and 2 s. What depends on `begun` alone stays, so
    // the body ends with arms spread and knees slightly bent.
    const float panic = begun * (1 - glm::smoothstep(1.0f, 2.0f, time));
    Poser body(bones);
    for (const Side side : bothSides) {
        // The sides are shifted an eighth of a second either way, a quarter of a second apart.
        // That is half the period, so one side goes up as the other goes down.
        const float beat = wave(time + 0.125f * float(side), 0.5f) * panic;
        body.turn(onSide(side, LeftUpperArm), -60 * panic + 50 * beat, 0, float(side) * 60 * begun);
        body.turn(onSide(side, LeftForearm), -35 * begun);
        body.turn(onSide(side, LeftThigh), -15 * begun - 35 * beat, 0, float(side) * 14 * begun);
        body.turn(onSide(side, LeftShin), 30 * begun + 25 * beat);
    }
}

AnimationSetPtr makeTumble() {
    auto set = std::make_shared<AnimationSet>();
    set->bones = boneNames();
    set->add({.name = "Tumble", .length = 2, .loops = false, .pose = flail});
    return set;
}

} // namespace

AnimationSetPtr rider() {
    static const AnimationSetPtr set = makeRider();
    return set;
}

AnimationSetPtr tumble() {
    static const AnimationSetPtr set = makeTumble();
    return set;
}

} // namespace pantry::animations
