/*
 * Builds the markers that hang over or lie on a place in the world. Both builders make an outer
 * object that holds the position and an inner "Model" child that carries the mesh and bobs in a
 * loop, so the bobbing never disturbs the place itself. Only the hovering kind also turns towards
 * the camera.
 */
#include "content/delivery/Delivery.h"
#include "content/models/DeliveryProps.h"
#include "content/models/Palette.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"

namespace pantry {
namespace {

/// Turns its object about the vertical, to show its front to the camera.
class FacesCamera final : public Component {
public:
    void onLateFrame() override {
        if (const Camera* camera = Camera::main())
            object().setRotation(facing(level(object().position() - camera->object().position())));
    }
};

/// A child that is drawn from far away and moves in a loop.
MeshView& addMovingModel(Object& marker, MeshPtr mesh, float period, void (*move)(float share, Pose&)) {
    auto& view = marker.addChild("Model").add<MeshView>(std::move(mesh));
    view.castsShadow = false;
    view.drawDistance = 150;

    auto moves = std::make_shared<AnimationSet>();
    // This name must match the child's, since the loop moves bones[0].
    moves->bones = {"Model"};
    moves->add(
        {.name = "Loop", .length = period, .pose = [=](float time, Posture bones) { move(time / period, bones[0]); }});
    marker.add<Animator>(moves);
    return view;
}

} // namespace

Object& addHoveringMarker(Object& parent, std::string name, MeshPtr mesh, Vec3 tip, float scale) {
    Object& marker = parent.addChild(std::move(name), tip);
    marker.setLocalScale(scale);
    marker.add<FacesCamera>();
    // The sine is lifted by 1, so the model rises between 0 and 0.1 above the tip and never dips
    // below it. The marker's scale applies too: at 2.4 the rise is 0.24.
    addMovingModel(marker, std::move(mesh), 1.3f,
                   [](float share, Pose& pose) { pose.position.y += 0.05f * (1 + sinDegrees(360 * share)); });
    return marker;
}

Object& addGlowingZone(Object& parent, Vec2 size, Vec3 middle) {
    Object& zone = parent.addChild("Glow", middle);
    MeshView& view =
        addMovingModel(zone, models::glowingZone(size, palette::yellow), 1.4f,
                       [](float share, Pose& pose) { pose.position.y += 0.03f * (1 + sinDegrees(360 * share)); });
    view.seeThrough = view.unlit = true;
    return zone;
}

} // namespace pantry
