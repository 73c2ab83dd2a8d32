/*
 * Puts bobbing meshes into the world. The marker object that callers get back holds the place,
 * scale and facing, while a child called Model carries the mesh and is what the looped animation
 * moves. So the bob never fights with whatever else turns or moves the marker.
 */
#include "content/scenes/Markers.h"

#include "content/models/DeliveryProps.h"
#include "content/models/Palette.h"
#include "engine/animation/Animator.h"
#include "engine/core/Watchers.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"

namespace pantry {
namespace {

struct Bobbing {
    float period;
    float rise;     ///< Metres from its lowest to its highest.
    float turn = 0; ///< Degrees in one period.
};

constexpr float farAway = 150;

MeshView& addBobbingModel(Object& marker, MeshPtr mesh, Bobbing bobbing) {
    auto& view = marker.addChild("Model").add<MeshView>(std::move(mesh));
    view.castsShadow = false;

    auto moves = std::make_shared<AnimationSet>();
    moves->bones = {"Model"};
    moves->add({.name = "Loop", .length = bobbing.period, .pose = [bobbing](float time, Posture bones) {
                    const float share = time / bobbing.period;
                    // The sine is shifted to run from 0 to 1, so the mesh only rises from its
                    // resting place: with a rise of 0.1 it starts at 0.05, peaks at 0.1 and sinks
                    // to 0.
                    bones[0].position.y += bobbing.rise * (1 + sinDegrees(360 * share)) / 2;
                    bones[0].rotation = euler(0, bobbing.turn * share, 0);
                }});
    marker.add<Animator>(moves);
    return view;
}

} // namespace

Object& addHoveringMarker(Object& parent, std::string name, MeshPtr mesh, Vec3 tip, float scale) {
    Object& marker = parent.addChild(std::move(name), tip);
    marker.setLocalScale(scale);
    // Levelling the direction keeps the marker upright however high the camera is. With no main
    // camera it keeps its last rotation.
    marker.add<EveryFrame>([&marker] {
        if (const Camera* camera = Camera::main())
            marker.setRotation(facing(level(marker.position() - camera->object().position())));
    });
    addBobbingModel(marker, std::move(mesh), {.period = 1.3f, .rise = 0.1f}).drawDistance = farAway;
    return marker;
}

Object& addSpinningMarker(Object& parent, std::string name, MeshPtr mesh, Vec3 tip) {
    Object& marker = parent.addChild(std::move(name), tip);
    // Each period ends at 180 degrees and the next begins at 0, so the mesh should look the same
    // from behind.
    addBobbingModel(marker, std::move(mesh), {.period = 2, .rise = 0.1f, .turn = 180});
    return marker;
}

Object& addGlowingZone(Object& parent, Vec2 size, Vec3 middle) {
    Object& zone = parent.addChild("Glow", middle);
    MeshView& view = addBobbingModel(zone, models::glowingZone(size, palette::yellow), {.period = 1.4f, .rise = 0.06f});
    view.drawDistance = farAway;
    view.seeThrough = view.unlit = true;
    return zone;
}

} // namespace pantry
