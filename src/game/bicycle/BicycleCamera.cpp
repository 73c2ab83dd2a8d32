#include "game/bicycle/BicycleCamera.h"

#include "engine/physics/Physics.h"
#include "engine/render/MeshView.h"
#include "game/bicycle/BicycleController.h"
#include "game/bicycle/BicycleStatus.h"
#include "game/bicycle/PerfectMouseLook.h"
#include "game/state/GameReferance.h"

namespace pantry::TarvoScripts {
namespace {

constexpr float clearance = 0.35f;
/// Anything narrower than twice this may stand between the camera and the rider without the camera dodging it.
constexpr float postRadius = 0.5f;
constexpr CastFilter walls{.layers = defaultLayer, .hitBodies = false};
/// Metres from the lens to the rider's head, within which the rider is faded out, and beyond which they show whole.
constexpr float riderTooNear = 1.4f, riderFarEnough = 1.6f;

/// How far a point lies outside a box; 0 inside it.
float gapTo(const Extent& box, Vec3 point) {
    return glm::distance(point, glm::clamp(point, box.low, box.high));
}

/// How far the camera can back away and still stand clear of walls, posts and glass, with none of them hiding the
/// rider but a post.
float roomAlong(Ray ray, float wanted) {
    const auto isPost = [](const RayHit& hit) {
        const Vec3 half = hit.collider->bounds().halfSize();
        return std::max(half.x, half.z) <= postRadius;
    };

    // A sphere that sets out already in touch with a wall would pass through it, so a thin ray looks first.
    float room = wanted;
    const float reach = wanted + clearance;
    for (Ray thin = ray;
         const auto hit = physics().raycast(thin, reach - glm::distance(thin.origin, ray.origin), walls);
         thin.origin = hit->point + thin.direction * 0.01f)
        if (!isPost(*hit)) {
            room = std::clamp(glm::distance(hit->point, ray.origin) - clearance, 0.0f, wanted);
            break;
        }

    const Vec3 spot = ray.origin + ray.direction * room;
    float travelled = 0;
    while (const auto hit = physics().sphereCast(ray, clearance, room - travelled, walls)) {
        if (!isPost(*hit) || gapTo(hit->collider->bounds(), spot) < clearance)
            return travelled + hit->distance;
        const float intoPost = hit->distance + 0.05f;
        ray.origin += ray.direction * intoPost;
        travelled += intoPost;
    }
    return room;
}

/// The corners of the picture's near plane lie this far from the lens: nearer than this, a wall is seen cut open.
constexpr float nearReach = 0.2f;

/// Under an awning or a balcony, the camera keeps below it.
float heightBelowCover(Vec3 subject, float wanted) {
    if (wanted <= subject.y)
        return wanted;
    const auto cover = physics().raycast({subject, worldUp}, wanted - subject.y + clearance, walls);
    return cover ? std::max(subject.y, std::min(wanted, cover->point.y - clearance)) : wanted;
}

/// The lens goes no lower than this over the subject to pass under something: about the rider's eyes, so that under
/// an awning, even from a bicycle that has climbed a kerb or a bench, it looks past their head.
constexpr float lowestLens = 1;
/// What overhangs the way back so far to either side is gone under before the lens comes to it.
constexpr float lookAround = 1.2f;

/// The lowest underside, between `low` and `high`, of the scenery that overhangs the way back from `from` within
/// `aside` of it to either side: an awning, a tree's crown, a balcony. Past them the camera goes under, where a wall
/// or a post would cut it short.
float undersideOver(Vec3 from, Vec3 backwards, float length, float aside, float low, float high) {
    const Vec3 to = from + backwards * length;
    const Extent region{glm::min(from, to) - Vec3(aside, 0, aside), glm::max(from, to) + Vec3(aside, 0, aside)};
    float underside = std::numeric_limits<float>::infinity();
    for (const Collider* solid :
         physics().sceneryIn({{region.low.x, low, region.low.z}, {region.high.x, high, region.high.z}})) {
        const Extent box = solid->bounds();
        if (solid->isTrigger || !(solid->object().layer & walls.layers) || solid->blocks != allLayers ||
            box.low.y <= low || box.low.y >= underside)
            continue;
        const Vec2 least{box.low.x, box.low.z}, most{box.high.x, box.high.z};
        for (float along = 0; along <= length + 0.01f; along += 0.25f) {
            const Vec3 point = from + backwards * std::min(along, length);
            const Vec2 flat{point.x, point.z};
            if (glm::distance(flat, glm::clamp(flat, least, most)) <= aside) {
                underside = box.low.y;
                break;
            }
        }
    }
    return underside;
}

/// Degrees below level, at most, that the lens looks down at the rider's head from as near as a wall lets it come.
constexpr float steepestLook = 20;

/// Less room than this behind the rider, and the camera looks for a way round to where there is more.
constexpr float enoughRoom = 2;

/// Ways round from the wanted heading, either side of it, that the camera looks along for room.
constexpr float searchStep = 20;
constexpr int searchWays = 2 * int(180 / searchStep);
/// Of those, how many it looks along in one frame: each is a few casts, and a frame has little time to spare.
constexpr int waysPerFrame = 2;

/// A fallen bicycle points anywhere, often away from the wall that it hit: behind it is no place for the camera.
bool hasCrashed() {
    const auto* status = GameReferance::instance->bicycleController->object().find<BicycleStatus>();
    return status && status->dislodged;
}

} // namespace

// The wanted heading if that has room; else as far round from it as the last way found with room, if that has room
// still; else the heading it keeps, if that has; else the nearest way round from the wanted heading, on the side the
// camera stands first, that has room, or the roomiest. That search goes on over a few frames, a few ways in each,
// and meanwhile the camera keeps to the last way found, or holds its heading.
float BicycleCamera::headingWithRoom(Vec3 from, float wanted, float current) {
    const auto room = [&](float yaw) {
        ++looksForRoom;
        return roomAlong({from, euler(0, yaw, 0) * -worldForward}, distance);
    };
    if (room(wanted) >= enoughRoom) {
        search.reset();
        foundTurn.reset();
        return wanted;
    }
    if (foundTurn && room(wanted + *foundTurn) >= enoughRoom)
        return wanted + *foundTurn;
    if (room(current) >= enoughRoom) {
        foundTurn = angleBetween(wanted, current);
        return current;
    }
    if (!search || std::abs(angleBetween(search->wanted, wanted)) > searchStep / 2)
        search = Search{.wanted = wanted, .nearSide = angleBetween(wanted, current) < 0 ? -1.f : 1.f};
    for (int looked = 0; looked < waysPerFrame && search->next < searchWays; ++looked, ++search->next) {
        const float side = search->next % 2 ? -search->nearSide : search->nearSide;
        const float turn = side * searchStep * float(search->next / 2 + 1);
        const float ahead = room(wanted + turn);
        if (ahead >= enoughRoom) {
            search.reset();
            foundTurn = turn;
            return wanted + turn;
        }
        if (ahead > search->most) {
            search->most = ahead;
            search->roomiestTurn = turn;
        }
    }
    if (search->next >= searchWays) {
        // Nowhere has room enough: the roomiest way, until a search finds better.
        foundTurn = search->roomiestTurn;
        search.reset();
    }
    return foundTurn ? wanted + *foundTurn : current;
}

void ChangeBicycleCamera::onEnable() {
    GameReferance::instance->bicycleCamera = object().get<BicycleCamera>();
}

void BicycleCamera::onFirstFrame() {
    perfectMouseLook = object().get<PerfectMouseLook>();
    Object& bicycle = GameReferance::instance->bicycleController->object();
    target = bicycle;
    if (stuntCamera) {
        const Vec3 middle = bicycle.get<BoxCollider>().center;
        target = bicycle.addChild("Follow");
        target->setPosition(bicycle.position() + middle);
        height -= middle.y;
        lookAtHeight -= middle.y;
    }
    // Ridden past, people come at the lens faster than they walk up to the camera on foot: they start to fade from
    // farther off, and go at once from farther off, so as to be gone by the time they are as near as that. Passed at a
    // ride, a head comes a tenth of a metre nearer in less time than a fade takes.
    people.nearEnough = 1.5f;
    people.tooNear = 1.2f;
    // From the first frame it stands back and looks at the rider, rather than down over them at the frame.
    usedDistance = distance;
    lookAtVector = worldUp * lookAtHeight;
}

void BicycleCamera::onLateFrame() {
    looksForRoom = 0;
    if (!target)
        return;
    const Vec3 subject = target->position();
    const float wantedRotationAngle = target->angles().y;
    float currentRotationAngle = object().angles().y;
    if (!perfectMouseLook->movement && !hasCrashed()) {
        const Vec3 from{subject.x, object().position().y, subject.z};
        const float heading = headingWithRoom(from, wantedRotationAngle, currentRotationAngle);
        currentRotationAngle =
            dampedApproachAngle(currentRotationAngle, heading, yVelocity, rotationSnapTime, frameTime());
    }

    const Vec3 backwards = euler(0, currentRotationAngle, 0) * -worldForward;
    // Under an awning or a tree the lens sinks below it in good time, and is never left in it.
    const float low = subject.y + lowestLens + clearance, high = subject.y + height + clearance;
    const float beneath = clearance + 0.02f;
    const float wantedHeight =
        std::min(subject.y + height, undersideOver(subject, backwards, distance, lookAround, low, high) - beneath);
    const float currentHeight =
        std::min(blend(object().position().y, wantedHeight, heightDamping * GameClock::physicsStep),
                 undersideOver(subject, backwards, distance, clearance, low, high) - beneath);
    usedDistance = dampedApproachAngle(usedDistance, distance, zVelocity, 0.1f, frameTime());

    Vec3 wantedPosition{subject.x, heightBelowCover(subject, currentHeight), subject.z};
    const auto drawIn = [&] {
        if (const float room = roomAlong({wantedPosition, backwards}, usedDistance); room < usedDistance) {
            usedDistance = room;
            zVelocity = 0;
        }
    };
    drawIn();
    // Drawn in by a wall, the lens comes down behind the rider's shoulder rather than look down over their head. Lower,
    // it may find less room, and come nearer and lower again.
    const auto overShoulder = [&] {
        return subject.y + lookAtHeight + usedDistance * std::tan(glm::radians(steepestLook));
    };
    if (wantedPosition.y > overShoulder()) {
        wantedPosition.y = overShoulder();
        drawIn();
        wantedPosition.y = std::min(wantedPosition.y, overShoulder());
    }
    // Where no room behind is left, such as beside a shop front ridden along, the lens moves out from it.
    object().setPosition(KeepsCharacterInShot::clearOfScenery(wantedPosition + backwards * usedDistance, nearReach));
    // Drawn in by a wall, it looks the same way as from its full distance, over the rider rather than down on them.
    object().lookAt(subject + lookAtVector - backwards * (distance - usedDistance));
    lookAtVector = worldUp * lookAtHeight;
}

void BicycleCamera::onLastFrame() {
    if (!target)
        return;
    leaveOutPassersBy();
    leaveOutRider();
    people.apply();
}

void BicycleCamera::onDisable() {
    people.showAll();
}

// Nearer the lens than `riderTooNear`, the rider's head covers a tenth of the picture; they fade as the lens comes
// toward it.
void BicycleCamera::leaveOutRider() {
    const Object& bicycle = GameReferance::instance->bicycleController->object();
    const Vec3 lens = object().position();
    for (SkinnedMeshView* person : SkinnedMeshView::allRunning())
        if (person->object().isAtOrBelow(bicycle))
            for (const Ref<Object>& bone : person->bones)
                if (bone && bone->name == "rig:Head") {
                    // Thrown nearer by a drag or a wall, the lens would show the head fill the picture for as
                    // long as a fade lasts: the rider goes at once.
                    const float apart = glm::distance(bone->toWorld({0, 0.2f, 0}), lens);
                    people.want(*person,
                                glm::clamp((apart - riderTooNear) / (riderFarEnough - riderTooNear), 0.0f, 1.0f),
                                apart < riderTooNear);
                    break;
                }
}

// The camera follows the rider, thrown or not, and whoever stands beside the bicycle: none of them is faded here,
// however near. The rider is faded only once the lens comes against their head.
void BicycleCamera::leaveOutPassersBy() {
    const Object& bicycle = GameReferance::instance->bicycleController->object();
    const auto* status = bicycle.find<BicycleStatus>();
    const Object* thrown = status ? status->instantiatedRagdoll.get() : nullptr;
    for (SkinnedMeshView* person : SkinnedMeshView::allRunning()) {
        const Object& figure = person->object();
        if (figure.isAtOrBelow(bicycle) || (thrown && figure.isAtOrBelow(*thrown)) ||
            (target && figure.isAtOrBelow(*target)))
            continue;
        const float opacity = people.opacityFor(*person, object());
        people.want(*person, opacity, opacity == 0 && people.isFarTooNear(*person, object()));
    }
}

} // namespace pantry::TarvoScripts
