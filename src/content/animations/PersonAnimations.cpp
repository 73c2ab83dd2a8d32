/*
 * Turns gestures and gaits into named clips, and gathers those into the animation sets that drive
 * a person: the player, a shopper, either party at a doorstep and a figure on show. A gesture
 * becomes a clip through `loop` or `once`, and `with` can lay an arm pose over it. A set then
 * joins its clips by blends on a float parameter and by transitions between state names, so a name
 * has to match wherever it is repeated. Each public function builds its set on the first call and
 * returns the same shared one from then on.
 */
#include "content/animations/PersonAnimations.h"

#include "content/animations/Gait.h"
#include "content/animations/Gestures.h"
#include "engine/animation/Animator.h"

namespace pantry::animations {
namespace {

using namespace gestures;
using namespace skeleton;

// The pace of 1.9 m/s is stated in two places: the gait plants the feet by one, and walkers' real
// speed is divided by the other. A difference would make the feet slide, so it stops the build.
static_assert(gaits::walk.speed == walkingPace);

// The clip keeps only the function. Each evaluation wraps the bones it is given in a fresh
// `Poser`, so nothing carries over from one frame to the next.
Clip loop(std::string name, Gesture gesture) {
    const auto posing = [gesture](float time, Posture bones) {
        Poser body(bones);
        gesture(body, time);
    };
    return {.name = std::move(name), .length = loopLength, .pose = posing};
}

// A length below `loopLength` cuts the gesture off part way: 1.5 plays the first 1.5 of its 4
// seconds. A longer one would run into the repeat.
Clip once(std::string name, Gesture gesture, float length) {
    Clip clip = loop(std::move(name), gesture);
    clip.length = length;
    clip.loops = false;
    return clip;
}

/// The same clip, with the arms posed over it.
Clip with(Clip clip, void (*arms)(Poser&)) {
    // The old pose moves into the capture before the new one is assigned, so the clip does not end
    // up calling itself. The body is posed first because the arms hang from the trunk and must
    // overwrite what the gesture did with them.
    clip.pose = [below = std::move(clip.pose), arms](float time, Posture bones) {
        below(time, bones);
        Poser body(bones);
        arms(body);
    };
    return clip;
}

// Seconds off the ground. Both jump poses, the lengths of their clips and the push of the standing
// jump use it, so they end together.
constexpr float airTime = 0.65f;

void leap(Poser& body, float time) {
    // The sine runs from 0.15 to 0.85 of a half turn, so the stride is already 0.45 open at
    // take-off, full at 0.325 s and 0.45 again on landing. The legs never close in the air.
    const float spread = std::sin(pi * (0.15f + 0.7f * time / airTime));
    body.turn(Hips, 6);
    body.placeFoot(Left, {-0.09f, 0.12f + 0.26f * spread, 0.3f * spread}, -5);
    body.placeFoot(Right, {0.09f, 0.12f + 0.28f * spread, -0.42f * spread}, 70 * spread);
    body.swingArm(Left, -45 * spread, 28, 50);
    body.swingArm(Right, 65 * spread, 22, 75);
    body.express({.smile = 1, .open = 0.7f, .frown = -1});
}

void hop(Poser& body, float time) {
    // Starts from straight legs, but stops just short of the half turn: at landing the tuck is
    // still about 0.16, which leaves the knees a little bent.
    const float tuck = std::sin(pi * 0.95f * time / airTime);
    for (Side side : bothSides) {
        body.placeFoot(side, {float(side) * 0.11f, 0.11f + 0.2f * tuck, -0.08f * tuck}, 35 * tuck);
        body.swingArm(side, 25 * tuck, 15 + 50 * tuck, 45);
    }
    body.express({.smile = 1, .open = 0.7f, .frown = -1});
}

std::shared_ptr<AnimationSet> forPeople() {
    auto set = std::make_shared<AnimationSet>();
    set->bones = boneNames();
    return set;
}

AnimationSetPtr makeWalker() {
    auto set = forPeople();
    const Clip walk = gaits::walk.clip("Walk"), run = gaits::run.clip("Run"), sprint = gaits::sprint.clip("Sprint");
    // A "Speed" of 1 is the pace of the run, so slower gaits sit at their share of it: a walk half
    // as fast as the run would sit at 0.5.
    set->addBlend("Locomotion", "Speed",
                  {{0, loop("Idle", breathe)},
                   {gaits::stroll.speed / run.travel, gaits::stroll.clip("Stroll")},
                   {walk.travel / run.travel, walk},
                   {1, run},
                   {2, sprint}});

    // Takes the clip by value, so the same jump can appear several times in a blend with different
    // travel while the original stays as it was.
    const auto travelling = [](Clip clip, float speed) {
        clip.travel = speed;
        return clip;
    };
    const Clip running = once("RunningJump", leap, airTime);
    set->addBlend("RunningJump", "Speed",
                  {{0, running}, {1, travelling(running, run.travel)}, {2, travelling(running, sprint.travel)}});

    // The controller gives a standing jump no push, so this one has its own.
    Clip standing = once("StandingJump", hop, airTime);
    // The upward speed that gravity uses up in half the air time, so the fall takes the other
    // half. With gravity at 9.81 it is about 3.2 m/s.
    standing.leap = gravity * airTime / 2;
    set->addBlend("StandingJump", "Speed", {{0, standing}, {1, travelling(standing, walk.travel)}});

    // A jump at a "Speed" of 0.5 meets this condition and the plain "Jump" one as well, so the
    // narrower test is listed first.
    const auto jumpsOnTheMove = [](const Animator& a) { return a.getBool("Jump") && a.getFloat("Speed") > 0.1f; };
    set->transitions = {{"Locomotion", "RunningJump", jumpsOnTheMove, 0.1f},
                        {"Locomotion", "StandingJump", whenBool("Jump"), 0.1f},
                        {"", "Locomotion", whenBool("Jump", false), 0.14f}};
    return set;
}

AnimationSetPtr makeShopper() {
    auto set = forPeople();
    // Makes each clip a pair blended by `emptyHanded`: at 0 the arms carry the basket, at 1 they
    // move as the gesture has them. The state is returned for further settings.
    const auto add = [&](const Clip& clip) -> AnimationState& {
        AnimationState& state = set->addBlend(clip.name, emptyHanded, {{0, with(clip, carryBasket)}, {1, clip}});
        state.fade = 0.25f;
        return state;
    };
    add(loop("idle", breathe));
    // The steps play at the rate of `pace`: an agent slowed to 0.95 m/s gives 0.5, and the legs
    // move at half speed.
    add(gaits::walk.clip("Walking")).rateParameter = pace;
    add(loop("Waiting", breathe));
    add(once("pick", takeFromShelf, 1.5f));
    add(once("pick 0", layOnCounter, 1.4f));
    add(loop("card", offer));
    add(loop("Happy Idle", swayHappily));
    add(loop("Dwarf Idle", lookAround));
    add(loop("Dwarf Idle2", tapFoot));
    add(loop("Standing W_Briefcase Idle", checkWatch));
    add(loop("HappyExtra", cheer));
    add(loop("HappyExtra1", dance));
    add(once("Angry", shakeFist, 2.5f));
    add(once("Angry1", stamp, 2.5f));
    add(once("Angry2", wagFinger, 2.5f));
    // A shopper who was short-changed is still waiting to pay.
    // Below a shuffle, feet that keep step would hardly move: it stands instead, a little slow to set off again.
    const auto standsStill = [](const Animator& a) { return a.getFloat(pace) < 0.06f; };
    // The gap between the two limits stops flicker. Standing begins below about 0.11 m/s and
    // walking resumes above about 0.23, so a pace of 0.09 changes neither state.
    const auto goesOn = [](const Animator& a) { return a.getFloat(pace) > 0.12f; };
    set->transitions = {{"pick", "idle"},
                        {"pick 0", "idle"},
                        {"Angry", "idle"},
                        {"Angry1", "idle"},
                        {"Angry2", "idle"},
                        {"Walking", "Waiting", standsStill, 0.3f},
                        {"Waiting", "Walking", goesOn, 0.25f}};
    return set;
}

AnimationSetPtr makeHandOver() {
    auto set = forPeople();
    // `holdParcel` has a second parameter, and a default does not make it fit the one-argument
    // pointer that `with` takes. A lambda without captures does.
    const auto holding = [](Poser& body) { holdParcel(body); };
    set->add(with(loop("Idle", breathe), holding));
    // Left without the parcel pose, which would overwrite the arms that `exchange` holds out.
    set->add(once("Pick", exchange, 2.5f));
    set->add(with(gaits::walk.clip("Walking"), holding));
    set->transitions = {{"Pick", "Idle"}};
    return set;
}

AnimationSetPtr makeShowcase() {
    auto set = forPeople();
    set->add(loop("Idle", breathe));
    set->add(once("Wave", wave, 1.8f));
    set->add(once("Cheer", cheer, 1.7f));
    set->add(gaits::walk.clip("Walking"));
    set->transitions = {{.from = "Wave", .to = "Idle", .fade = 0.35f}, {.from = "Cheer", .to = "Idle", .fade = 0.35f}};
    return set;
}

} // namespace

AnimationSetPtr walker() {
    static const AnimationSetPtr set = makeWalker();
    return set;
}

AnimationSetPtr shopper() {
    static const AnimationSetPtr set = makeShopper();
    return set;
}

AnimationSetPtr handOver() {
    static const AnimationSetPtr set = makeHandOver();
    return set;
}

AnimationSetPtr showcase() {
    static const AnimationSetPtr set = makeShowcase();
    return set;
}

} // namespace pantry::animations
