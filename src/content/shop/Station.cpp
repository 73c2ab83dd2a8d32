/*
 * Turns an object into a place that the player can look at and use. addStation hangs the outline,
 * button, marker and camera on it, and gathers their handles in one OnScreenView, which it returns
 * so that the caller can finish the setup. addComputerDesk first builds furniture and solid
 * colliders, then derives a plan from the measures of the desk and monitor and passes it on.
 */
#include "content/shop/Station.h"

#include "content/models/ShopProps.h"
#include "content/scenes/Gameplay.h"
#include "content/scenes/Markers.h"
#include "content/screens/Hud.h"
#include "content/shop/FloorShade.h"
#include "content/shop/LookTarget.h"
#include "engine/core/Watchers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/shop/OnScreenView.h"
#include "game/state/GameManager.h"

namespace pantry {

namespace {

/// Air, to the look ray, that it finds the station by. It is out of the way of the station's own taps while the
/// station is in use.
void addReach(OnScreenView& view, const StationPlan& plan) {
    auto& reach = view.object().add<BoxCollider>(plan.reachSize, plan.reachCentre);
    reach.isTrigger = true;
    // Checked anew each frame, so the box comes back by itself once isView is false again. The
    // lambda holds references to two components of the same object, so neither may be removed on
    // its own.
    view.object().add<EveryFrame>([&reach, &view] { reach.setEnabled(!view.isView); });
}

} // namespace

OnScreenView& addStation(Gameplay& scene, Object& station, Object& outlined, const StationPlan& plan) {
    makeLookTarget(station, plan.isComputer ? "Computer" : "cashCounter", outlined);
    auto& view = station.add<OnScreenView>();
    view.isComputer = plan.isComputer;
    view.MainCanvas = scene.manager.MainCanvas;
    view.btn = addActionButton(scene, plan.buttonWords, plan.buttonIcon, theme::blue);
    view.Particals = addSpinningMarker(station, "Marker", models::attentionMarker(), plan.marker);

    // All three places below share this one gaze, and the close one lies on the line from eye to
    // focus, so going between them moves the camera without turning it.
    const Quat gaze = facing(plan.focus - plan.eye);
    view.DestinationPoint = station.addChild("View", plan.eye, gaze);
    view.MonitorZoomPoint = station.addChild("CloseView", blend(plan.eye, plan.focus, 0.4f), gaze);
    view.ScreenCamera = station.addChild("Camera", plan.eye, gaze);
    view.ScreenCamera->add<Camera>().priority = 1;
    // Hidden from the start, so that the station's camera does not take over before the station is
    // used.
    view.ScreenCamera->hide();
    addReach(view, plan);
    return view;
}

OnScreenView& addComputerDesk(Gameplay& scene, Object& desk) {
    using models::deskSize;
    using models::monitorMiddle;
    Object& furniture = desk.addChild("Desk");
    furniture.add<MeshView>(models::computerDesk());
    addFloorShade(desk, {}, {deskSize.x - 0.15f, deskSize.z - 0.2f});
    // Raised by half its height, because a box is placed by its centre and the desk stands on y =
    // 0.
    desk.add<BoxCollider>(deskSize, Vec3(0, deskSize.y / 2, 0));
    desk.add<BoxCollider>(Vec3(1.4f, 1.1f, 0.3f), monitorMiddle + Vec3(0, 0.05f, 0.1f));
    // The reach box runs from the desk top to reachTop: with a top at 0.8 it would be 1.5 high
    // around 1.55, which spans 0.8 to 2.3. The eye lies towards -z, on the user's side of the
    // monitor.
    return addStation(scene, desk, furniture,
                      {.isComputer = true,
                       .buttonWords = "Order",
                       .buttonIcon = Icon::Computer,
                       .eye = monitorMiddle - Vec3(0, 0, 0.62f),
                       .focus = monitorMiddle,
                       .marker = monitorMiddle + Vec3(0, 0.45f, 0),
                       .reachSize = {deskSize.x, reachTop - deskSize.y, deskSize.z},
                       .reachCentre = {0, (reachTop + deskSize.y) / 2, 0}});
}

} // namespace pantry
