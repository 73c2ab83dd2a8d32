#include "game/bicycle/Ragdoll.h"

#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "game/bicycle/CyclistAnimController.h"
#include "game/state/GameReferance.h"

namespace pantry::TarvoScripts {

void RagdollJointImitation::onFirstFrame() {
    bicycleController = GameReferance::instance->bicycleController;
    const Object& bicycle = bicycleController->object();
    CharacterCopyPosition = Ref(bicycle.findBelow<CyclistAnimController>())->object();
    CharacterCopyAnimations = world().findTagged("AnimationToFollow");
    const Vec3 rider = CharacterCopyPosition->position();
    object().setPose({{rider.x, bicycle.position().y, rider.z}, CharacterCopyPosition->rotation()});

    animRoot = CharacterCopyAnimations->child(hipsBone);
    for (Object* bone : animRoot->subtree())
        if (bone->tag == limbTag)
            allAnimTrans.emplace_back(bone);

    for (Object* limb : object().subtree()) {
        if (Joint* joint = limb->find<Joint>()) {
            confJoints.emplace_back(joint);
            launch(*joint);
            addFollower(*limb);
        }
    }
    poseLikeRider();
}

void RagdollJointImitation::launch(Joint& joint) const {
    Body& body = joint.object().get<Body>();
    body.mass = float(bodyPartMass);
    const float height = joint.object().position().y - object().position().y;
    const Vec3 topple = object().rotation() * level(toss) * height;
    body.velocity = bicycleController->rb->velocity * launchVelocityMultiplier + worldUp * toss.y + topple;
}

void RagdollJointImitation::addFollower(Object& limb) const {
    auto& follower = limb.add<RagdollJointConfig>();
    for (const Ref<Object>& bone : allAnimTrans) {
        if (bone->name == limb.name) {
            follower.torqueForce = Stiffness;
            follower.angularDamping = jointAngularDamping;
            follower.target = bone;
        }
    }
}

void RagdollJointImitation::poseLikeRider() {
    for (Object* limb : object().subtree())
        if (limb->find<Joint>() || limb->name == hipsBone)
            if (const Object* bone = CharacterCopyPosition->findBelow(limb->name))
                limb->setLocalRotation(bone->localRotation());
}

void RagdollJointImitation::CopyInitialPositions() {
    poseLikeRider();
    for (const Ref<Joint>& joint : confJoints)
        if (Object* bone = CharacterCopyAnimations->findBelow(joint->object().name))
            bone->setLocalRotation(joint->object().localRotation());
}

void RagdollJointConfig::onFirstFrame() {
    ragdollJointImitation = object().findAbove<RagdollJointImitation>();
    maxForce = 2000;
    springForce = springDamping = 0;
    targetVel = {};
    joint = object().get<Joint>();
    joint->rotationDrive = {torqueForce, angularDamping, maxForce};
    joint->limitSpring = {springForce, springDamping};
    joint->linear.fill(Freedom::Locked);
    if (std::ranges::count(joint->angular, Freedom::Limited) < 3)
        joint->angular.fill(Freedom::Free);
    if (target)
        startingRotation = glm::inverse(target->localRotation());
}

void RagdollJointConfig::onLateFrame() {
    if (target)
        joint->targetRotation = target->localRotation() * startingRotation;
    if (!std::exchange(onAnimatorIK, true))
        ragdollJointImitation->CopyInitialPositions();
}

namespace {

/// A wall or a post is upright, and its face leans no further than this from the vertical.
constexpr float uprightNormal = 0.7f;

/// Takes from a velocity whatever closes on a face faster than it may.
void limitClosing(Vec3& velocity, const StaysOutOfScenery::Face& face) {
    if (const float closing = -glm::dot(velocity, face.normal); closing > face.closing)
        velocity += face.normal * (closing - face.closing);
}

} // namespace

// A limb stopped by a wall would be dragged on into it by the rest of the body, which the joints hold together: so
// the whole body closes on a wall or a post no faster than the limb nearest it may. The ground stops each limb on its
// own, so that the body still folds as it lands.
void StaysOutOfScenery::onPhysicsStep() {
    std::vector<Body*> bodies;
    std::vector<Face> upright;
    for (const Object* part : object().subtree())
        for (const auto& component : part->components())
            if (const auto* limb = dynamic_cast<const CapsuleCollider*>(component.get()); limb && limb->isRunning())
                if (Body* body = limb->body()) {
                    for (const Face& face : facesAhead(*body, *limb)) {
                        limitClosing(body->velocity, face);
                        if (std::abs(face.normal.y) < uprightNormal)
                            upright.push_back(face);
                    }
                    if (std::ranges::find(bodies, body) == bodies.end())
                        bodies.push_back(body);
                }
    for (Body* body : bodies)
        for (const Face& face : upright)
            limitClosing(body->velocity, face);
}

// Spheres along the capsule's middle line, each moving as that point of the limb does, find what it would run into.
std::vector<StaysOutOfScenery::Face> StaysOutOfScenery::facesAhead(const Body& body,
                                                                   const CapsuleCollider& limb) const {
    constexpr float dt = GameClock::physicsStep;
    const Object& bone = limb.object();
    Vec3 along{};
    along[limb.direction] = std::max(0.0f, limb.height / 2 - limb.radius);
    const Vec3 middle = bone.toWorld(limb.center);
    const Vec3 half = bone.rotation() * along;
    const Vec3 pivot = body.position();
    std::vector<Face> faces;
    for (const float share : {-1.0f, 0.0f, 1.0f}) {
        const Vec3 point = middle + half * share;
        const Vec3 velocity = body.velocity + glm::cross(body.angularVelocity, point - pivot);
        const float reach = glm::length(velocity) * dt;
        // What moves less than a fraction of its own width in a step is held off by the contacts themselves.
        if (reach < limb.radius * 0.25f)
            continue;
        // A cast passes by what it starts inside, so it sets out a radius behind: a limb already touching a post
        // still sees it.
        const Vec3 direction = velocity / (reach / dt);
        const auto hit = physics().sphereCast({point - direction * limb.radius, direction}, limb.radius,
                                              reach + limb.radius, {.ignore = &object(), .hitBodies = false});
        if (hit && -glm::dot(velocity, hit->normal) > 0)
            faces.push_back({hit->normal, std::max(0.0f, hit->distance - limb.radius) / dt});
    }
    return faces;
}

} // namespace pantry::TarvoScripts
