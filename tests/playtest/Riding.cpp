#include "playtest/Riding.h"

#include "engine/navigation/Navigation.h"
#include "engine/navigation/RouteLine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Solid.h"
#include "engine/render/MeshView.h"
#include "game/bicycle/BicycleStatus.h"
#include "game/state/GameReferance.h"

namespace pantry {
namespace {

using namespace TarvoScripts;

constexpr float lookAhead = 6;
constexpr float arrivedWithin = 1.5f;
/// Like a person, it moves its thumb only this often.
constexpr float reactionTime = 0.1f;

BicycleController& controller() {
    return *GameReferance::instance->bicycleController;
}

Vec3 pointAlong(const std::vector<Vec3>& line, float distance) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float leg = glm::distance(line[i - 1], line[i]);
        if (leg > distance)
            return blend(line[i - 1], line[i], distance / leg);
        distance -= leg;
    }
    return line.back();
}

float bearingOf(Vec3 point) {
    return angleBetween(yawOf(bicycle().forward()), yawOf(point - bicycle().position()));
}

/// A little to the side for a bend; for a sharp turn, right over and slowly. Close to a point well off to the side,
/// a person slows right down to turn in a tight circle rather than ride round and round it.
Vec2 stickTowards(Vec3 point) {
    const float bearing = bearingOf(point);
    const float side = glm::sign(bearing);
    const float speed = controller().forwardSpeed();
    const bool close = glm::distance(level(bicycle().position()), level(point)) < 4;
    if (close && std::abs(bearing) > 25)
        return Vec2(side * 0.75f, speed > 2 ? -0.6f : speed < 1.2f ? 0.5f : 0);
    if (std::abs(bearing) > 40)
        return Vec2(side * 0.75f, speed > 4 ? -0.6f : speed < 2.5f ? 0.6f : 0);
    if (std::abs(bearing) > 5)
        return {side * std::min(0.35f + std::abs(bearing) / 70, 0.75f), 0.62f};
    return {0, 1};
}

void backAway(Player& player, Vec3 goal, float seconds = 1.6f) {
    player.pushStick({-glm::sign(bearingOf(goal)) * 0.75f, -0.65f});
    player.wait(seconds);
}

} // namespace

Object& bicycle() {
    return controller().object();
}

bool isThrownOff() {
    return bicycle().get<BicycleStatus>().dislodged;
}

void getBackOn(Player& player) {
    player.releaseStick();
    player.tap("Get back on");
    player.waitUntil("the rider to be back on", [] { return !isThrownOff(); }, 1);
}

float depthInside(const Collider& collider, Vec3 point) {
    const Solid solid = Solid::of(collider);
    const Vec3 local = glm::abs(glm::conjugate(solid.pose.rotation) * (point - solid.pose.position));
    const Vec3 beyond = local - solid.shape.halfCore;
    const float outside =
        glm::length(glm::max(beyond, Vec3(0))) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.f);
    return solid.shape.radius - outside;
}

// Every vertex of the figure where it is drawn, against the walls, posts and furniture round it.
Sunk thrownRiderSunk() {
    const Ref<Object>& ragdoll = bicycle().get<BicycleStatus>().instantiatedRagdoll;
    Sunk deepest;
    if (!isThrownOff() || !ragdoll)
        return deepest;
    for (const SkinnedMeshView* figure : SkinnedMeshView::allRunning()) {
        if (!figure->mesh || !figure->object().isAtOrBelow(*ragdoll))
            continue;
        std::vector<Mat4> pose;
        for (std::size_t i = 0; i < figure->bones.size(); ++i)
            pose.push_back(figure->bones[i] ? figure->bones[i]->matrix() * figure->meshToBone.at(i)
                                            : figure->object().matrix());
        Extent reach{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
        std::vector<Vec3> points;
        for (const Vertex& vertex : figure->mesh->vertices) {
            const Vec3 point = glm::mix(Vec3(pose[vertex.bones[1]] * Vec4(vertex.position, 1)),
                                        Vec3(pose[vertex.bones[0]] * Vec4(vertex.position, 1)), vertex.weight);
            points.push_back(point);
            reach = {glm::min(reach.low, point), glm::max(reach.high, point)};
        }
        for (const Collider* solid : physics().sceneryIn(reach)) {
            // The town's floor, which the figure lies on, is a slab whose top is all that counts.
            if (solid->isTrigger || !(solid->object().layer & defaultLayer) || solid->object().name == "Ground")
                continue;
            for (std::size_t i = 0; i < points.size(); ++i)
                if (const float depth = depthInside(*solid, points[i]); depth > deepest.depth) {
                    const Vertex& vertex = figure->mesh->vertices[i];
                    const Ref<Object>& bone = figure->bones[vertex.weight >= 0.5f ? vertex.bones[0] : vertex.bones[1]];
                    deepest = {depth, fmt::format("{} by its {}", solid->object().name, bone ? bone->name : ""),
                               points[i]};
                }
        }
    }
    return deepest;
}

namespace {

/// Follows a line, turning round, backing away from what it has run into, and getting back on, until `arrived`.
void follow(Player& player, const std::function<std::vector<Vec3>()>& line, const Player::Condition& arrived,
            const Ride& ride) {
    const double deadline = player.secondsPlayed() + ride.limit;
    int sprintFinger = -1;
    float stuckFor = 0;
    // Where it last backed away from, and how many times running it has been stuck there again.
    Vec3 backedFrom{std::numeric_limits<float>::max()};
    int stuckAgain = 0;
    // Where it has stayed of late, and for how long: pressed against a rim or a kerb, the bicycle may rock on at a
    // walking pace and yet get nowhere, which a person sees as plainly as standing still.
    Vec3 heldAt = bicycle().position();
    float heldFor = 0;
    for (float sinceLook = reactionTime; !arrived(); player.frame(), sinceLook += player.frameSeconds) {
        const Vec3 place = bicycle().position();
        if (player.secondsPlayed() > deadline)
            player.fail(fmt::format("the ride got no further than ({:.1f}, {:.1f})", place.x, place.z));
        if (sinceLook < reactionTime || !player.canSteer())
            continue;
        const std::vector<Vec3> points = line();
        if (points.empty())
            continue;
        sinceLook = 0;

        const Vec3 goal = pointAlong(points, lookAhead);
        stuckFor = controller().rb->speed() < 0.4f ? stuckFor + reactionTime : 0;
        if (glm::distance(level(place), level(heldAt)) > 0.5f) {
            heldAt = place;
            heldFor = 0;
        } else {
            heldFor += reactionTime;
        }
        if (isThrownOff()) {
            player.lift(std::exchange(sprintFinger, -1));
            getBackOn(player);
            heldFor = 0;
        } else if (stuckFor > 1 || heldFor > 2) {
            // Stuck over and over where it backed away from, a person backs further each time, out of the narrow place
            // that holds it.
            stuckAgain = glm::distance(level(place), level(backedFrom)) < 1 ? stuckAgain + 1 : 0;
            backedFrom = place;
            backAway(player, goal, 1.6f * float(std::clamp(stuckAgain, 1, 5)));
            stuckFor = heldFor = 0;
        } else if (ride.sprint && sprintFinger < 0) {
            sprintFinger = player.hold("Stunts/Sprint");
        }
        player.pushStick(stickTowards(goal));
    }
    player.lift(sprintFinger);
    player.releaseStick();
}

} // namespace

void rideAlong(Player& player, const Ride& ride) {
    const RouteLine& route = bicycle().get<RouteLine>();
    const auto arrived = [&] {
        if (ride.until)
            return ride.until();
        return !route.points().empty() &&
               glm::distance(route.points().back(), level(bicycle().position())) < arrivedWithin;
    };
    follow(player, [&] { return route.points(); }, arrived, ride);
}

void rideTo(Player& player, Vec3 place, const Ride& ride) {
    const auto wayThere = [place] {
        Route route = navigation().findPath(level(bicycle().position()), level(place), Travel::ByRoad);
        navigation().skirtScenery(route);
        return route.corners;
    };
    const auto arrived = [&] {
        return glm::distance(level(bicycle().position()), level(place)) < 2 || (ride.until && ride.until());
    };
    follow(player, wayThere, arrived, ride);
}

void rideAt(Player& player, Vec3 point, float seconds) {
    for (float time = 0; time < seconds; time += player.frameSeconds) {
        player.pushStick({glm::clamp(bearingOf(point) / 30, -0.8f, 0.8f), 1});
        player.frame();
    }
    player.releaseStick();
}

void crashInto(Player& player, Vec3 point) {
    const int sprintFinger = player.hold("Stunts/Sprint");
    const double deadline = player.secondsPlayed() + 40;
    float stuckFor = 0;
    Vec3 stuckAt = bicycle().position();
    for (; !isThrownOff(); player.frame()) {
        player.expect(player.secondsPlayed() < deadline, "the rider is thrown off");
        // What it glanced off may have left it against the wall too slow to fall, perhaps rocking against a post: a
        // rider who sees that the bicycle gets nowhere rides off for another run.
        if (glm::distance(level(bicycle().position()), level(stuckAt)) > 0.4f) {
            stuckAt = bicycle().position();
            stuckFor = 0;
        }
        stuckFor += player.frameSeconds;
        if (stuckFor > 1.5f) {
            player.countCrashRetry();
            backAway(player, point);
            rideAt(player, bicycle().position() + normalizedOrZero(level(bicycle().position() - point)) * 30.0f, 5);
            stuckAt = bicycle().position();
            stuckFor = 0;
        }
        player.pushStick(stickTowards(point));
    }
    player.lift(sprintFinger);
    player.releaseStick();
}

} // namespace pantry
