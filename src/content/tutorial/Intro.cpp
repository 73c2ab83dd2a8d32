/*
 * Builds the opening flight as a hidden cut scene: a timeline moves a camera along one curve, aims
 * it along another and shows the narration in a dark bar. The scene and its timeline go into the
 * shared props. While the scene is shown, the prompter hides the main canvas and the information
 * panel. A second camera, outside the scene, keeps the last view.
 */
#include "content/scenes/Gameplay.h"
#include "content/screens/Screen.h"
#include "content/tutorial/Tutorial.h"
#include "engine/animation/PathFollower.h"
#include "engine/animation/Timeline.h"
#include "engine/render/Camera.h"
#include "game/hud/GameplayUI.h"
#include "game/state/GameManager.h"

// The flight over the town that ends before the shop.
namespace pantry {
namespace {

// Must stay above 14, the second at which the last line of the narration begins.
constexpr float flightSeconds = 20;

/// The camera runs along one curve and looks at the matching point of another.
const std::vector<Vec3> flightPath{{-30, 13, 42}, {5, 13, 43},    {34, 15, 36},      {46, 14, 10},
                                   {36, 8, -7},   {14, 5, -9.5f}, {-1, 2.6f, -10.5f}};
const std::vector<Vec3> gazePath{{-20, 4, 66}, {30, 5, 68},  {76, 7, 30},  {56, 7, -28},
                                 {16, 5, -26}, {-6, 4, -10}, {-1, 2.8f, 0}};

struct Line {
    float from, to; ///< Seconds.
    const char* words;
};

// All lines stand in the same bar, so their spans must not overlap; the pauses here are 0.8 and
// 1.5 seconds.
constexpr Line narration[] = {
    {0.8f, 6, "A little town, full of hungry neighbours..."},
    {6.8f, 12.5f, "...and not a bag of flour to be had."},
    {14, flightSeconds, "Good thing you've just got the keys!"},
};

void addFlight(Timeline& timeline, Object& camera) {
    const auto& eye = camera.parent()->addChild("FlightPath").add<SplinePath>(flightPath);
    const auto& gaze = camera.parent()->addChild("GazePath").add<SplinePath>(gazePath);
    timeline.addTrack([&camera, &eye, &gaze](float time) {
        // A share of the way, not of the points. Each curve multiplies it by its own length, so
        // eye and gaze set out and arrive together: at 10 seconds both use the share eased from
        // 0.5.
        const float share = eased(Ease::InOut, time / flightSeconds);
        camera.setPosition(eye.poseAlong(share * eye.length()).position);
        camera.lookAt(gaze.poseAlong(share * gaze.length()).position);
    });
}

void addLetterbox(Timeline& timeline, Object& cutScene) {
    const Panel frame = Screen("Letterbox", theme::order::status - 1, &cutScene).group("Frame");
    frame->coversScreen = true;
    constexpr Color black = rgb(0x1E1410);
    frame.plate({}, black, 0).wide().height(30).at(anchors::top);
    const Panel foot = frame.plate({}, black, 0).wide().height(44).at(anchors::bottom);
    for (const Line& line : narration)
        timeline.showBetween(foot.label(line.words, theme::large, theme::cream).hidden().appears({0, 8}).object(),
                             line.from, line.to);
}

} // namespace

void addIntro(const Classroom& room) {
    Object& cutScene = world().add("CutScene");
    cutScene.hide();
    Object& camera = cutScene.addChild("Camera");
    camera.add<Camera>().priority = 20;

    auto& timeline = cutScene.add<Timeline>();
    timeline.duration = flightSeconds;
    addFlight(timeline, camera);
    addLetterbox(timeline, cutScene);
    room.props.CutScene = cutScene;
    room.props.Director = timeline;
    room.prompter.hideWhile(*room.scene.manager.MainCanvas, [&cutScene] { return cutScene.isShown(); });
    room.prompter.hideWhile(*room.scene.hud.InformationPanel->parent(), [&cutScene] { return cutScene.isShown(); });

    // Holds the last picture of the flight until the player has a camera again.
    const Pose lastView{flightPath.back(), facing(gazePath.back() - flightPath.back())};
    // Hangs on the tutorial object, not on the cut scene, so that hiding the scene does not take
    // it away.
    Object& still = room.scene.manager.TutorialObj->addChild("Still", lastView.position, lastView.rotation);
    // Far below the flight's 20, so that it gives way to the other cameras.
    still.add<Camera>().priority = -10;
}

} // namespace pantry
