#include "playtest/Walking.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshView.h"
#include "engine/ui/Interface.h"
#include "engine/ui/TouchControls.h"
#include "game/player/BasicBehaviour.h"
#include "game/player/CameraScript.h"
#include "game/player/CharacterView.h"
#include "game/player/ThirdPersonOrbitCamBasic.h"
#include "game/state/GameManager.h"
#include "game/tutorial/OffScreenIndicator.h"

namespace pantry {
namespace {

constexpr float screenHeight = 360;

Object& camera() {
    return *walker().get<BasicBehaviour>().playerCamera;
}

float degreesPerUnitDragged() {
    if (const auto* orbit = camera().find<ThirdPersonOrbitCamBasic>())
        return orbit->horizontalAimingSpeed * Input::lookPerScreen / screenHeight;
    return camera().get<CameraScript>().horizontalRotationSpeed * Input::lookSpeedPerScreen / screenHeight;
}

/// As (pitch, yaw).
Vec2 anglesOf(Vec3 direction) {
    return {glm::degrees(std::atan2(-direction.y, glm::length(level(direction)))), yawOf(direction)};
}

Vec2 turnNeeded(Vec2 from, Vec2 to) {
    return {angleBetween(from.x, to.x), angleBetween(from.y, to.y)};
}

/// Drags a share of the way to some angles, but no faster than a thumb does.
void dragTowards(Player& player, Vec2 angles, float share) {
    constexpr float maxUnitsPerFrame = 10;
    const Vec2 turn = turnNeeded(walker().get<CharacterView>().gaze(), angles) * share;
    player.nudgeView(glm::clamp(Vec2(turn.y, turn.x) / degreesPerUnitDragged(), -maxUnitsPerFrame, maxUnitsPerFrame));
}

/// Degrees right and down from the crosshair to this point of the screen, which is given in interface units.
Vec2 turnToCrosshair(Vec2 point) {
    const Rect screen = interface().screen();
    const float focal = screen.size().y / 2 / std::tan(glm::radians(Camera::main()->fieldOfView / 2));
    const Vec2 away = point - screen.centre();
    return glm::degrees(Vec2(std::atan2(away.x, focal), std::atan2(away.y, focal)));
}

/// Turns the view by a share of the way that brings this point of the screen to the crosshair.
void nudgeTowards(Player& player, Vec2 point, float share) {
    constexpr float maxUnitsPerFrame = 10;
    const Vec2 degrees = turnToCrosshair(point);
    player.nudgeView(glm::clamp(degrees * share / degreesPerUnitDragged(), -maxUnitsPerFrame, maxUnitsPerFrame));
}

void waitForControls(Player& player) {
    player.waitUntil("the walking controls",
                     [&] { return walker().isActive() && player.canSteer() && player.canLook(); });
}

void settleView(Player& player, const std::function<Vec2()>& wanted, bool mustSettle = true) {
    constexpr float tolerance = 0.3f;
    constexpr int maxFrames = 360;
    waitForControls(player);
    Vec2 seen = anglesOf(camera().forward());
    for (int frames = 0, steady = 0, stalled = 0; steady < 6; ++frames) {
        const Vec2 now = anglesOf(camera().forward());
        const Vec2 miss = turnNeeded(now, wanted());
        // At the end of its tilt the view goes no further, however long the thumb pushes.
        stalled = glm::length(turnNeeded(std::exchange(seen, now), now)) < 0.01f ? stalled + 1 : 0;
        if ((frames == maxFrames || stalled == 20) && !mustSettle)
            break;
        if (frames == maxFrames)
            player.fail(fmt::format("the view stays {:.1f} degrees too high and {:.1f} too far left", miss.x, miss.y));
        // The view tilts only so far, and swings with its camera: for something at its feet, roughly has to do.
        const bool nearEnough = frames > maxFrames / 3 && miss.x > -1 && std::abs(miss.y) < 2;
        steady = glm::length(miss) < tolerance || nearEnough ? steady + 1 : 0;
        if (player.canLook())
            dragTowards(player, wanted(), 0.35f);
        player.frame();
    }
    player.releaseView();
    player.frame();
}

/// The footways do not cover the whole town.
Travel mapFor(Vec3 place) {
    return glm::distance(navigation().nearestPoint(place), level(place)) > 1.2f ? Travel::Anywhere : Travel::OnFoot;
}

Vec3 headingFor(Vec3 goal) {
    const Vec3 here = level(walker().position());
    Route route = navigation().findPath(here, goal, mapFor(goal));
    navigation().skirtScenery(route);
    for (const Vec3& corner : route.corners)
        if (glm::length(level(corner) - here) > 0.35f)
            return level(corner) - here;
    return level(goal) - here;
}

/// Notices when a walk is getting nowhere, as behind a parcel, and steps round: to each side in turn, and
/// out of a corner, backwards.
class Sidestep {
public:
    Vec3 bend(Vec3 heading) {
        if (++frames % patience == 0) {
            const bool blocked = glm::distance(lastPlace, walker().position()) < 0.25f;
            constexpr float turns[] = {80, -80, 80, -80, 140, -140};
            angle = blocked ? turns[tries++ % std::size(turns)] : 0;
            lastPlace = walker().position();
        }
        return euler(0, angle, 0) * heading;
    }
    bool hasBeenBlocked() const { return tries > 0; }

private:
    static constexpr int patience = 30;
    Vec3 lastPlace = walker().position();
    int frames = 0;
    int tries = 0;
    float angle = 0;
};

} // namespace

Object& walker() {
    return *GameManager::Instance->MainCharacter;
}

Vec3 standingPlaceNear(Vec3 point) {
    return navigation().nearestPoint(point, mapFor(point));
}

void steer(Player& player, Vec3 direction, float push) {
    const float bearing = yawOf(direction) - yawOf(camera().forward());
    player.pushStick(Vec2(sinDegrees(bearing), cosDegrees(bearing)) * push);
}

void walkTo(Player& player, Vec3 point, const Stride& stride) {
    const auto remaining = [&] { return glm::length(level(point - walker().position())); };
    waitForControls(player);
    float timeLeft = 10 + navigation().findPath(walker().position(), point).length();
    std::optional<int> sprintFinger;
    Sidestep sidestep;

    for (; remaining() > stride.within && !(stride.until && stride.until()); timeLeft -= player.frameSeconds) {
        if (const Vec3 here = walker().position(); timeLeft < 0)
            player.fail(fmt::format("stopped at ({:.1f}, {:.1f}) on the way to ({:.1f}, {:.1f})", here.x, here.z,
                                    point.x, point.z));
        waitForControls(player);

        const bool farToGo = remaining() > stride.within + 3;
        if (stride.sprint && farToGo && !sprintFinger)
            sprintFinger = player.hold("Sprint");
        else if (!farToGo && sprintFinger)
            player.lift(*std::exchange(sprintFinger, {}));

        const Vec3 heading = headingFor(point);
        const float gentlest = sidestep.hasBeenBlocked() ? 0.8f : 0.3f;
        steer(player, sidestep.bend(heading), glm::clamp(remaining() - stride.within, gentlest, 1.0f));
        if (stride.keepInView) {
            if (const std::optional<Vec2> shown = stride.keepInView())
                nudgeTowards(player, *shown, 0.06f);
        } else if (stride.lookAhead && remaining() > stride.within + 1) {
            dragTowards(player, {13, yawOf(heading)}, 0.06f);
        }
        player.frame();
    }

    if (sprintFinger)
        player.lift(*sprintFinger);
    player.releaseStick();
    player.releaseView();
    player.wait(0.35f);
}

namespace {

/// A control lies over the point. The look area takes the drags, and the world shows through it.
bool isCovered(const Player& player, Vec2 point) {
    const Widget* hit = player.widgetAt(point);
    return hit && !hit->object().find<LookArea>();
}

/// The pointer that the lessons put up for the thing, if they point at it just now.
const IndicatorTarget* pointerTo(const Object& thing) {
    for (const IndicatorTarget* target : world().findAll<IndicatorTarget>())
        if (const std::optional<Vec3> place = target->isRunning() ? target->place() : std::nullopt;
            place && (target->marker->isShown() || target->edgeBadge->isShown()) &&
            std::ranges::any_of(const_cast<Object&>(thing).subtree(),
                                [&](const Object* part) { return glm::distance(part->position(), *place) < 1.5f; }))
            return target;
    return nullptr;
}

} // namespace

std::vector<Vec2> shapeOnScreen(const Player& player, const Object& thing) {
    const Camera* lens = Camera::main();
    if (!lens)
        return {};
    const Vec3 eye = lens->object().position();
    const Rect screen = interface().screen();
    const float pixelsPerUnit = interface().pixelsPerUnit();
    std::vector<Vec2> shape;
    for (Object* part : const_cast<Object&>(thing).subtree()) {
        const MeshView* view = part->find<MeshView>();
        if (!view || !view->isRunning() || !view->mesh || view->mesh->vertices.empty())
            continue;
        const std::vector<Vertex>& vertices = view->mesh->vertices;
        const Mat4 place = part->matrix();
        // Enough points to tell its outline, for a mesh of any size.
        const std::size_t stride = std::max<std::size_t>(1, vertices.size() / 60);
        for (std::size_t i = 0; i < vertices.size(); i += stride) {
            const Vec3 point = Vec3(place * Vec4(vertices[i].position, 1));
            const std::optional<Vec2> pixel = lens->toScreen(point);
            if (!pixel || !screen.contains(*pixel / pixelsPerUnit) || isCovered(player, *pixel / pixelsPerUnit))
                continue;
            // Another thing drawn in front hides it. A point on the thing's own surface lies just beyond it.
            // Glass hides nothing.
            const float distance = glm::distance(eye, point);
            const Vec3 way = (point - eye) / distance;
            float from = 0;
            auto nearer = physics().raycast({eye, way}, distance, {.layers = defaultLayer, .ignore = &walker()});
            while (nearer && nearer->object().tag == "Glass") {
                from += nearer->distance + 0.01f;
                nearer = physics().raycast({eye + way * from, way}, distance - from,
                                           {.layers = defaultLayer, .ignore = &walker()});
            }
            if (nearer && from + nearer->distance < distance - 0.08f && !nearer->object().isAtOrBelow(thing))
                continue;
            shape.push_back(*pixel / pixelsPerUnit);
        }
    }
    return shape;
}

namespace {

/// The middle of the shape, where the crosshair is surest to land on the thing; then points between the middle and
/// its edges, spread round it, for a thing whose middle gives nothing.
Vec2 aimingPoint(const std::vector<Vec2>& shape, int attempt) {
    Vec2 middle{};
    for (const Vec2& point : shape)
        middle += point / float(shape.size());
    if (attempt == 0)
        return middle;
    return blend(middle, shape[std::size_t(attempt * 37) % shape.size()], 0.5f);
}

/// One drag, as long as a person judges it takes to bring the point to the crosshair.
void dragToward(Player& player, Vec2 point) {
    const Vec2 degrees = turnToCrosshair(point);
    player.dragView(degrees / degreesPerUnitDragged(), 0.3f);
    player.wait(0.25f); // The first-person view eases in after the finger.
}

/// Turns the view by this many degrees, right and down, in one drag.
void turnBy(Player& player, Vec2 degrees) {
    player.dragView(degrees / degreesPerUnitDragged(), 0.4f);
    player.wait(0.25f);
}

/// Out of sight: turns the way the lesson's pointer shows, or else looks round, a fixed turn at a time, with the eyes
/// brought to the height of the shop's things, a little lower and a little higher in turn. A view left staring at
/// the ceiling or the floor would otherwise go round without ever passing them.
void lookFor(Player& player, const Object& thing, int turns) {
    if (const IndicatorTarget* pointer = pointerTo(thing)) {
        if (pointer->marker->isShown())
            return dragToward(player, pointer->marker->visibleRect().centre());
        const float way = pointer->edgeArrow->angle;
        return turnBy(player, Vec2(cosDegrees(way), sinDegrees(way)) * 45.0f);
    }
    constexpr float lookingAhead = 13; // Degrees down, as when walking.
    const float pitch = walker().get<CharacterView>().gaze().x;
    turnBy(player, {45, lookingAhead + (turns % 2 == 0 ? 8.0f : -8.0f) - pitch});
}

int look(Player& player, const Object& thing, const Player::Condition& found, int limit, bool mustFind) {
    waitForControls(player);
    player.wait(0.2f);
    int aims = 0;
    int turns = 0;
    // What the crosshair finds while the view is still settling may slip away before a finger gets to it.
    const auto stays = [&] { return found() && (player.wait(0.3f), found()); };
    while (!stays()) {
        if (aims == limit || turns == 8) {
            if (!mustFind)
                return -1;
            player.fail(
                fmt::format("{} drags toward {} do not bring it under the crosshair", aims + turns, thing.name));
        }
        waitForControls(player);
        const std::vector<Vec2> shape = shapeOnScreen(player, thing);
        if (shape.empty())
            lookFor(player, thing, turns++);
        else
            dragToward(player, aimingPoint(shape, aims++));
    }
    return aims + turns;
}

} // namespace

void tapThing(Player& player, const Object& thing) {
    // A card may be coming up over it just then, as a level's news does: it is let come to rest, and answered, first.
    player.waitUntil(
        fmt::format("{} is in view to be tapped", thing.name), [&] { return !shapeOnScreen(player, thing).empty(); },
        3);
    player.tapAt(aimingPoint(shapeOnScreen(player, thing), 0));
}

int lookAt(Player& player, const Object& thing, const Player::Condition& found, int limit, bool mustFind) {
    return look(player, thing, found, limit, mustFind);
}

bool tryToLookAt(Player& player, const Object& thing, const Player::Condition& found, int limit) {
    return look(player, thing, found, limit, false) >= 0;
}

void turnView(Player& player, float yaw, float pitch) {
    settleView(player, [&] { return Vec2(pitch, yaw); });
}

} // namespace pantry
