#include "game/player/KeepsCharacterInShot.h"

#include "engine/core/Object.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"

namespace pantry {
namespace {

constexpr float probeRadius = 0.15f;
/// Of the lens, as it slides: a ball this wide sent from the head to it should meet no scenery on the way...
constexpr float lensRadius = 0.1f;
/// ...short of it by more than this, or than this much deeper than where the lens stands, to the greatest.
constexpr float graze = 0.02f;
constexpr float deepestGraze = 0.05f;
constexpr float personHeight = 1.8f;
/// Nearer than this, a person fills much of the picture wherever they stand.
constexpr float tooNearTheLens = 1.1f;
/// Of a head, hair included.
constexpr float headRadius = 0.14f;

Vec3 closestOnSegment(Vec3 from, Vec3 to, Vec3 point) {
    const Vec3 along = to - from;
    const float length2 = glm::dot(along, along);
    return length2 < 1e-8f ? from : from + along * glm::clamp(glm::dot(point - from, along) / length2, 0.0f, 1.0f);
}

/// A cast that starts inside a wall passes through it, so a camera beside a doorway could be moved into the frame.
bool isInsideScenery(Vec3 point) {
    for (const Collider* solid : physics().sceneryIn({point - 0.01f, point + 0.01f}))
        if (!solid->isTrigger && (solid->object().layer & defaultLayer) && solid->contains(point))
            return true;
    return false;
}

void moveTo(Object& camera, Vec3 point) {
    if (!isInsideScenery(point))
        camera.setPosition(point);
}

} // namespace

void KeepsCharacterInShot::onLateFrame() {
    keepOutOfHead();
    clearCrosshair();
    slideFrom(character->position() + head);
    leaveOutPassersBy();
    fadeOwnFigure();
}

float KeepsCharacterInShot::headShare() const {
    const float distance = glm::distance(object().position(), character->position() + head);
    if (distance <= headRadius)
        return 1;
    const Camera* camera = object().find<Camera>();
    const float halfView = std::tan(glm::radians((camera ? camera->fieldOfView : 60) / 2));
    const float sine = headRadius / distance;
    const float radius = sine / std::sqrt(1 - sine * sine) / halfView / 2; // Of the screen's height.
    const Vec2 screen = device().screenSize;
    // Away from the middle of the picture the head is drawn larger, stretched across the screen.
    const float slant =
        std::max(glm::dot(object().forward(), (character->position() + head - object().position()) / distance), 0.3f);
    return std::min(1.0f, pi * radius * radius * screen.y / std::max(screen.x, 1.0f) / (slant * slant * slant));
}

// Pressed against the head, the camera would show nothing but hair: the character is left out until the lens draws
// back, a little further than where it went, so that it does not flicker.
void KeepsCharacterInShot::fadeOwnFigure() {
    if (!figure)
        return;
    const float share = headShare();
    // Hemmed in, the camera may find no place beside the shoulder, and the body would stand on the crosshair.
    const Vec3 lens = object().position();
    const Vec3 feet = character->position();
    const float reach = glm::distance(lens, feet + head) + 0.5f;
    const float clearance =
        sliding ? 1.0f : distanceBetween(feet, feet + worldUp * 1.75f, lens, lens + object().forward() * reach);
    if (!ownLeftOut && (share > headShareOut || clearance < bodyClearance))
        ownLeftOut = leaveOut(*figure);
    else if (ownLeftOut && share < headShareBack && clearance > bodyClearance + 0.05f) {
        bringBack(*ownLeftOut);
        ownLeftOut.reset();
    }
}

// The body, its shadow, and what it holds or wears go together: a basket never floats with nobody holding it. An
// outline draws round shown meshes only, so it goes with them, and is left for the rules to switch.
KeepsCharacterInShot::LeftOut KeepsCharacterInShot::leaveOut(SkinnedMeshView& person) {
    LeftOut out{person, {}};
    for (Object* part : person.object().subtree())
        for (const std::unique_ptr<Component>& component : part->components())
            if (component->isEnabled() &&
                (dynamic_cast<SkinnedMeshView*>(component.get()) || dynamic_cast<MeshView*>(component.get()) ||
                 dynamic_cast<BlobShadow*>(component.get()))) {
                component->setEnabled(false);
                out.parts.emplace_back(*component);
            }
    return out;
}

void KeepsCharacterInShot::bringBack(LeftOut& person) {
    for (const Ref<Component>& part : person.parts)
        if (part)
            part->setEnabled(true);
    person.parts.clear();
}

// Measured from the head in the view's own axes, the lens stays put while the view turns round the head and the
// character walks: only a change of shoulder, a step aside or a pull in or out moves it there, and those slide. A
// slide that would take the lens into the head goes round it; one that would take it into scenery, or put scenery
// between it and the head, gives way to a cut.
void KeepsCharacterInShot::slideFrom(Vec3 top) {
    const Quat aim = object().rotation();
    const Vec3 wanted = glm::inverse(aim) * (object().position() - top);
    sliding = false;
    if (!std::exchange(hasShown, true)) {
        shown = wanted;
        return;
    }
    const Vec3 gap = wanted - shown;
    const float length = glm::length(gap);
    if (length < 1e-4f) {
        shown = wanted;
        return;
    }
    const float speed = std::min(slideSpeed, length / slideSettle);
    const Vec3 next = shown + gap * (std::min(length, speed * frameTime()) / length);
    Vec3 lens = top + aim * next;
    if (const float fromHead = glm::distance(lens, top); fromHead < nearest && fromHead > 1e-3f)
        lens = top + (lens - top) * (nearest / fromHead);
    // A lens that already brushes a shelf may slide on along it, as long as it sinks no deeper than that.
    const float allowed = std::min(deepestGraze, std::max(graze, shortfall(top + aim * shown, top) + graze));
    if (shortfall(lens, top) > allowed) {
        // A cut of a few centimetres is nothing to see.
        cuts += length > 0.1f;
        shown = wanted;
        return;
    }
    object().setPosition(lens);
    shown = glm::inverse(aim) * (lens - top);
    sliding = glm::distance(shown, wanted) > 0.01f;
}

float KeepsCharacterInShot::shortfall(Vec3 lens, Vec3 top) const {
    const float distance = glm::distance(lens, top);
    if (distance < 1e-3f || isInsideScenery(lens))
        return std::numeric_limits<float>::infinity();
    const CastFilter filter{.layers = defaultLayer, .ignore = character.get(), .hitBodies = false};
    const auto wall = physics().sphereCast({top, (lens - top) / distance}, lensRadius, distance, filter);
    return wall ? std::max(distance - wall->distance, 0.0f) : 0.0f;
}

// A camera pulled in by a wall or a shelf comes in behind the head, and the character then stands on the crosshair
// and on whatever it rests on. Stepping aside, as far as the scenery lets it, takes the crosshair past the shoulder
// again: the crosshair's line passes the character's upright middle as far to the side as the camera stands. It
// keeps to the side it shows; a change of side slides across, behind the head.
void KeepsCharacterInShot::clearCrosshair() {
    const Vec3 lens = object().position();
    const Vec3 right = object().right();
    const float placed = glm::dot(lens - (character->position() + head), right);
    const CastFilter filter{.layers = defaultLayer, .ignore = character.get(), .hitBodies = false};
    const auto clearWay = [&](float by) {
        const float length = std::abs(by);
        const auto wall = length < 1e-3f
                              ? std::nullopt
                              : physics().sphereCast({lens, right * (by / length)}, probeRadius, length, filter);
        return wall ? std::copysign(wall->distance, by) : by;
    };

    if (std::abs(placed) >= crosshairRoom) {
        sidestep = 0;
        return;
    }
    const float shown = placed + sidestep >= 0 ? 1.0f : -1.0f;
    float best = 0;
    for (const float side : {shown, -shown}) {
        const float wanted = side * crosshairRoom - placed;
        const float free = clearWay(wanted);
        if (std::abs(free) >= std::abs(wanted) - 0.01f) {
            best = wanted;
            break;
        }
        if (std::abs(placed + free) > std::abs(placed + best))
            best = free;
    }
    sidestep = best;
    moveTo(object(), lens + right * sidestep);
}

void KeepsCharacterInShot::onDisable() {
    hasShown = false;
    sliding = false;
    for (LeftOut& person : leftOut)
        bringBack(person);
    leftOut.clear();
    if (ownLeftOut)
        bringBack(*ownLeftOut);
    ownLeftOut.reset();
}

// Pulled in by a wall behind, the camera would come into the head. It stops short of it, behind and a little above,
// in the way with the most room: straight back, or more and more to a side, its own first. From there the head is
// low in the picture and beside the crosshair.
void KeepsCharacterInShot::keepOutOfHead() {
    const Vec3 top = character->position() + head;
    const Vec3 lens = object().position();
    if (glm::distance(lens, top) >= nearest)
        return;

    const Quat aim = object().rotation();
    const float side = glm::dot(lens - top, object().right()) >= 0 ? 1.0f : -1.0f;
    const CastFilter filter{.layers = defaultLayer, .ignore = character.get(), .hitBodies = false};
    Vec3 best = lens;
    float bestRoom = glm::distance(lens, top);
    for (const float spread : {0.3f, 0.6f, 0.9f, 0.0f})
        for (const float way : {side, -side}) {
            const Vec3 direction = aim * glm::normalize(Vec3(way * spread, 0.3f, -1));
            const auto wall = physics().sphereCast({top, direction}, probeRadius, nearest, filter);
            const float room = wall ? wall->distance : nearest;
            if (room > bestRoom + 0.01f) {
                bestRoom = room;
                best = top + direction * room;
            }
            if (!wall) {
                moveTo(object(), best);
                return;
            }
        }
    moveTo(object(), best);
}

void KeepsCharacterInShot::leaveOutPassersBy() {
    std::erase_if(leftOut, [this](LeftOut& person) {
        if (person.person && isInTheWay(*person.person))
            return false;
        bringBack(person);
        return true;
    });
    // A copy: leaving one out takes it off the list.
    const std::vector<SkinnedMeshView*> people = SkinnedMeshView::allRunning();
    for (SkinnedMeshView* person : people)
        if (person != figure.get() && isInTheWay(*person))
            leftOut.push_back(leaveOut(*person));
}

// Between the lens and the head, or along the crosshair as far as the character: anyone there would hide them or
// what they are looking at.
bool KeepsCharacterInShot::isInTheWay(const SkinnedMeshView& person) const {
    const Vec3 lens = object().position();
    const Vec3 top = character->position() + head;
    const Vec3 feet = person.object().position();
    const Vec3 crown = feet + worldUp * personHeight;
    if (distanceBetween(feet, crown, lens, lens) < tooNearTheLens)
        return true;
    const float reach = glm::distance(lens, top);
    return distanceBetween(feet, crown, lens, top) < personRadius ||
           distanceBetween(feet, crown, lens, lens + object().forward() * reach) < personRadius;
}

float KeepsCharacterInShot::distanceBetween(Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1) {
    // Close enough for people and cameras: the nearest of a few points of each to the other.
    float least = std::numeric_limits<float>::max();
    constexpr int samples = 8;
    for (int i = 0; i <= samples; ++i) {
        const float t = float(i) / samples;
        least = std::min({least, glm::distance(closestOnSegment(b0, b1, blend(a0, a1, t)), blend(a0, a1, t)),
                          glm::distance(closestOnSegment(a0, a1, blend(b0, b1, t)), blend(b0, b1, t))});
    }
    return least;
}

} // namespace pantry
