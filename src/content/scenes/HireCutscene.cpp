/*
 * Stages the arrival of a newly hired character: the door rises, the newcomer walks in, cheers and
 * waves amid confetti, and a ribbon gives the name. The helpers add their moves, cues and tracks
 * to one shared Timeline, which starts when the hidden scene is shown. Their times derive from
 * setsOff and the length of the walk, so a change to either shifts the later acts together.
 */
#include "content/scenes/HireCutscene.h"

#include "content/animations/PersonAnimations.h"
#include "content/models/GarageRoom.h"
#include "content/scenes/GarageScene.h"
#include "content/screens/Screen.h"
#include "content/screens/Wiring.h"
#include "content/sounds/Jingle.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "game/menus/Garage.h"

namespace pantry {
namespace {

using namespace models::garage;

constexpr Vec3 outside = doorFoot + worldForward * 0.9f;
// Seconds into the scene.
constexpr float setsOff = 1.1f;
// Distance over speed: the walk ends at z = 0, so outside.z is its length along z. Deriving the
// time from walkingPace keeps the feet in step with the ground; a fixed number would make them
// slide whenever the door or the pace changed.
constexpr float arrives = setsOff + outside.z / animations::walkingPace;
constexpr float cheers = arrives + 0.2f;
constexpr float waves = cheers + 1.7f;

void addCamera(Object& scene, Timeline& timeline) {
    Object& camera = scene.addChild("Camera");
    auto& lens = camera.add<Camera>();
    lens.fieldOfView = 42;
    lens.priority = garageCameraPriority;
    const auto shot = [](Vec3 eye, Vec3 subject) { return Pose{eye, facing(subject - eye)}; };
    timeline.move(camera, {{0, shot({-1.1f, 0.7f, -1.3f}, doorFoot + worldUp * 1.45f)},
                           {setsOff, shot({-1.2f, 0.8f, -1.5f}, doorFoot + worldUp * 1.45f)},
                           {cheers, shot({-0.7f, 1.3f, -4.3f}, {0, 1.05f, 0}), Ease::InOut},
                           {Garage::hireSeconds, shot({0.6f, 1.45f, -3.1f}, {0, 1.2f, 0}), Ease::InOut}});
}

void addDoor(Object& scene, Timeline& timeline) {
    Object& door = scene.addChild("Door");
    door.add<MeshView>(models::garageDoor());
    // The door is still rising when the newcomer sets off at 1.1 s, three quarters of the way
    // through its 1.2 s move. It stops 0.2 short of its own height.
    timeline.move(door, {{0.2f, {doorFoot}}, {1.4f, {doorFoot + worldUp * (doorSize.y - 0.2f)}, Ease::InOut}});
}

void addNewcomer(Object& scene, Timeline& timeline) {
    Object& newcomer = scene.addChild("Newcomer");
    Animator& animator = dressAsSelectedCharacter(newcomer);
    // The yaw of 180 faces -z, the way the newcomer walks. This move asks for no easing, unlike
    // the camera's, because the walking pace is steady.
    timeline.move(newcomer, {{setsOff, poseAt(outside, 180)}, {arrives, poseAt(worldUp * podiumHeight, 180)}});
    const std::pair<float, const char*> acts[] = {
        {setsOff, "Walking"}, {arrives, "Idle"}, {cheers, "Cheer"}, {waves, "Wave"}};
    // The cue runs long after acts is gone, so state is copied into it; the pointer is to a string
    // literal and stays valid.
    for (const auto& [time, state] : acts)
        timeline.addCue(time, {animator, [&animator, state] { animator.play(state); }});
}

/// Clouds of it, each of which turns as it sinks through the floor.
void addConfetti(Object& scene, Timeline& timeline) {
    // The fixed seed gives the same scatter each time. Draws are taken in order, so an extra one
    // would change the clouds after it.
    Random scatter(7);
    for (int cloud = 0; cloud < 6; ++cloud) {
        Object& flakes = scene.addChild("Confetti");
        auto& view = flakes.add<MeshView>(models::confetti());
        view.unlit = true;
        view.castsShadow = false;
        // Clouds start 0.3 s apart, from 0.5 s before the cheer to 1 s after it. Falling 3.6 at a
        // pace of 1 to 1.5, one reaches floor level in 3.6 to 2.4 s.
        const float begins = cheers - 0.5f + 0.3f * float(cloud);
        const float pace = scatter.between(1, 1.5f), spin = cloud % 2 ? 40 : -40, angle = scatter.between(0, 360);
        // The end lies a second past the timeline's own, so the flakes aren't hidden before the
        // scene is. Before begins, the track's formula would put them above their starting height,
        // but they are not shown then.
        timeline.showBetween(flakes, begins, Garage::hireSeconds + 1);
        timeline.addTrack([&flakes, begins, pace, spin, angle](float time) {
            flakes.setLocalPose(poseAt(worldUp * (3.6f - pace * (time - begins)), angle + spin * time));
        });
    }
}

void addCaption(Garage& garage, Object& scene, Timeline& timeline) {
    const Screen screen("HireScreen", theme::order::garage, &scene);
    const Panel frame = screen.group("Letterbox");
    frame->coversScreen = true;
    for (const Vec2& edge : {anchors::top, anchors::bottom})
        frame.plate({0, 26}, theme::darker(theme::ink, 0.55f), 0).wide().at(edge);

    const Panel ribbon = screen.tile(theme::teal).named("Welcome").padding(22, 7).hidden().appears();
    ribbon.at(anchors::bottom, {0, -12}).object().get<Image>().border = 2;
    const Label words = ribbon.caption("", theme::large + 3);
    words->outlineColor = theme::darker(theme::teal, 0.45f);
    // The text comes from a function because the hired character isn't known while the scene is
    // being built.
    keepWritten(*words, [&garage] { return garage.Name[garage.ActivePlayerIndex] + " joins the team!"; });
    addJingle(ribbon.object(), sounds::levelUp());
    timeline.showBetween(ribbon.object(), cheers, Garage::hireSeconds + 1);
}

} // namespace

// The scene is returned hidden. Its caller keeps it in the garage and shows it to start the
// timeline.
Object& buildHireCutscene(Garage& garage) {
    Object& scene = garage.object().addChild("HireCutscene");
    scene.hide();
    auto& timeline = scene.add<Timeline>();
    timeline.duration = Garage::hireSeconds;
    timeline.playOnEnable = true;
    addCamera(scene, timeline);
    addDoor(scene, timeline);
    addNewcomer(scene, timeline);
    addConfetti(scene, timeline);
    addCaption(garage, scene, timeline);
    return scene;
}

} // namespace pantry
