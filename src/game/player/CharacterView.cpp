#include "game/player/CharacterView.h"

#include "engine/core/Object.h"
#include "engine/render/MeshView.h"
#include "game/player/BasicBehaviour.h"
#include "game/player/CameraScript.h"
#include "game/player/KeepsCharacterInShot.h"
#include "game/player/ThirdPersonOrbitCamBasic.h"

namespace pantry {
namespace {

/// Where the camera does best to be, so that the character neither fills the picture nor hides the crosshair: over
/// the shoulder it is on, or over the other when scenery comes between, as it does at the end of a shelf.
Vec3 roomiestOffset(const ThirdPersonOrbitCamBasic& orbit, float& shoulder) {
    const Quat aim = euler(-orbit.angleV, orbit.angleH, 0);
    const Vec3 pivot = orbit.player->position() + orbit.pivotOffset;
    const auto hasRoom = [&](Vec3 offset) { return orbit.ReverseViewingPosCheck(pivot + aim * offset); };

    // Along a wall there is no room beside the shoulder, but there is over it.
    for (const float side : {shoulder, -shoulder}) {
        const Vec3 overShoulder = orbit.camOffset * Vec3(side, 1, 1);
        const Vec3 overHead{side * 0.3f, 0.5f, orbit.camOffset.z};
        for (const float share : {0.0f, 0.5f, 1.0f})
            if (const Vec3 offset = blend(overShoulder, overHead, share); hasRoom(offset * 0.6f)) {
                shoulder = side;
                return offset;
            }
    }

    // Pulling in shrinks the whole offset, so a camera that must come close starts further out to the side.
    const Vec3 wide = orbit.camOffset * Vec3(1.8f * shoulder, 1, 1);
    return hasRoom(wide * 0.25f) ? wide : orbit.camOffset * Vec3(shoulder, 1, 1);
}

} // namespace

Object& CharacterView::camera() const {
    return *object().get<BasicBehaviour>().playerCamera;
}

Vec2 CharacterView::gaze() const {
    if (const auto* orbit = camera().find<ThirdPersonOrbitCamBasic>())
        return {-orbit->angleV, orbit->angleH};
    const auto& eyes = camera().get<CameraScript>();
    return {eyes.v, eyes.h};
}

void CharacterView::onEnable() {
    camera().show();
    if (latest && latest != this)
        takeOverFrom(*latest);
    latest = this;
}

void CharacterView::onDisable() {
    const Ref<Object> view = object().get<BasicBehaviour>().playerCamera;
    if (view && !view->isAtOrBelow(object()))
        view->hide();
}

void CharacterView::takeOverFrom(const CharacterView& other) {
    object().placeAt(other.object());
    object().get<BasicBehaviour>().SetLastDirection(object().forward());

    const Vec2 angles = other.gaze();
    if (auto* orbit = camera().find<ThirdPersonOrbitCamBasic>()) {
        orbit->angleV = -angles.x;
        orbit->angleH = angles.y;
        camera().placeAt(other.camera());
    } else {
        camera().setRotation(euler(angles.x, angles.y, 0));
        camera().get<CameraScript>().Initialize();
    }
}

void CharacterView::onFrame() {
    if (auto* orbit = camera().find<ThirdPersonOrbitCamBasic>()) {
        const Vec3 offset = roomiestOffset(*orbit, shoulder);
        orbit->SetXCamOffset(offset.x);
        orbit->SetYCamOffset(offset.y);
    }
}

void CharacterView::onLateFrame() {
    constexpr Vec3 head{0, 1.6f, 0};
    constexpr float tooClose = 0.3f; // Inside the head, which the camera keeps out of.
    // Where the camera keeps the character in shot, it leaves the character out as it comes close.
    if (figure && !camera().find<KeepsCharacterInShot>())
        figure->setEnabled(glm::distance(camera().position(), object().position() + head) > tooClose);
}

} // namespace pantry
