#include "game/player/CharacterView.h"

#include "engine/core/Object.h"
#include "engine/render/MeshView.h"
#include "game/player/BasicBehaviour.h"
#include "game/player/CameraScript.h"
#include "game/player/ThirdPersonOrbitCamBasic.h"

namespace pantry {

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

/// Along a wall there is no room beside the shoulder. The camera then looks over the head, and so keeps its distance.
void CharacterView::onFrame() {
    constexpr float overHead = 0.5f, enoughOfTheWay = 0.6f;
    auto* orbit = camera().find<ThirdPersonOrbitCamBasic>();
    if (!orbit)
        return;
    const Quat aim = euler(-orbit->angleV, orbit->angleH, 0);
    const Vec3 pivot = object().position() + orbit->pivotOffset;
    Vec3 chosen = orbit->camOffset;
    for (const float share : {0.0f, 0.35f, 0.7f, 1.0f}) {
        const Vec3 offset = blend(orbit->camOffset, Vec3(0, overHead, orbit->camOffset.z), share);
        if (orbit->ReverseViewingPosCheck(pivot + aim * offset * enoughOfTheWay)) {
            chosen = offset;
            break;
        }
    }
    orbit->SetXCamOffset(chosen.x);
    orbit->SetYCamOffset(chosen.y);
}

void CharacterView::onLateFrame() {
    constexpr Vec3 head{0, 1.6f, 0};
    constexpr float tooClose = 0.9f;
    if (figure)
        figure->setEnabled(glm::distance(camera().position(), object().position() + head) > tooClose);
}

} // namespace pantry
