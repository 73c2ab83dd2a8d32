#include "content/scenes/Rider.h"

#include "content/animations/RiderAnimations.h"
#include "content/models/Person.h"
#include "content/scenes/TownPlan.h"
#include "engine/animation/Rig.h"
#include "engine/navigation/MakesWay.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshView.h"
#include "game/bicycle/ProceduralIKHandler.h"
#include "game/bicycle/Ragdoll.h"
#include "game/player/Characters.h"

namespace pantry {
namespace {

using namespace skeleton;
using namespace TarvoScripts;

constexpr int selectableCharacters = 4;

/// Gives `model` one skeleton and a skin for each character, so that one rig serves whoever is chosen.
std::vector<Ref<Object>> addCast(Object& model) {
    const std::vector<Ref<Object>> bones = buildSkeleton(model);

    std::vector<Ref<Object>> skins;
    for (int index = 0; index < selectableCharacters; ++index) {
        Object& skin = model.addChild(std::string(cast::player(index).name));
        auto& view = skin.add<SkinnedMeshView>();
        view.mesh = personMesh(cast::player(index));
        view.bind(bones);
        skin.hide();
        skins.emplace_back(skin);
    }
    return skins;
}

class RigBuilder {
public:
    RigBuilder(Object& rider, Object& model) : model(model), rig(rider.addChild("Rig")) { rig.add<Rig>(); }

    Object& mark(std::string name, Vec3 place, Quat rotation = noRotation) {
        return rig.addChild(std::move(name), place, rotation);
    }

    /// `first` is the bone at the limb's root; the next two follow it in the skeleton.
    Object& limb(std::string name, Bone first, Object& target, Vec3 bendTowards) {
        Object& hint = mark(name + "Hint", bendTowards);
        auto& limb = rig.addChild(std::move(name)).add<TwoBoneConstraint>();
        limb.root = boneOf(model, first);
        limb.middle = boneOf(model, Bone(first + 1));
        limb.tip = boneOf(model, Bone(first + 2));
        limb.target = target;
        limb.hint = hint;
        return limb.object();
    }

    Object& leg(std::string name, Side side, Object& target) {
        return limb(std::move(name), onSide(side, LeftThigh), target, {float(side) * 0.3f, 0.9f, 1});
    }

    template <class Follower>
    Object& follow(std::string name, Bone bone, Object& source, float weight) {
        auto& follower = rig.addChild(std::move(name)).add<Follower>();
        follower.bone = boneOf(model, bone);
        follower.sources = {{source}};
        follower.setWeight(weight);
        return follower.object();
    }

private:
    Object& model;
    Object& rig;
};

Object& ankleOver(Object& pedal) {
    return pedal.addChild("Ankle", {0, ankleHeight + 0.022f, -0.065f}, euler(10, 0, 0));
}

/// The palm lies on the grip, fingers forwards and down.
Object& wristAt(Object& handlebar, Side side) {
    const Quat turn = euler(-62, float(side) * 15, 0) * euler(0, float(side) * -90, 0);
    const Vec3 grip = bicycleModel::rightGrip * Vec3(side, 1, 1) + worldUp * 0.02f;
    return handlebar.addChild("Wrist", grip - turn * palm, turn);
}

void addRig(CyclistAnimController& control, const CycleGeometry& bicycle) {
    RigBuilder rig(control.object(), *control.cyclist);
    Object& seat = rig.mark("Seat", animations::seatedHips, euler(8, 0, 0));
    control.hipIK = rig.follow<MultiParentConstraint>("HipIK", Hips, seat, 0.3f);
    control.chestIK = rig.limb("ChestIK", Spine, rig.mark("Neck", {0, 1.36f, -0.06f}), {0, 1.2f, -1});
    control.headIK = rig.follow<MultiAimConstraint>("HeadIK", Head, rig.mark("Gaze", {0, 1.2f, 6}), 0);

    Object& ground = rig.mark("Ground", animations::proppingAnkle, euler(animations::proppingPitch, -15, 0));
    control.leftFootIdleIK = rig.leg("LeftFootIdleIK", Left, ground);
    control.leftFootIK = rig.leg("LeftFootIK", Left, ankleOver(*bicycle.lPedal));
    control.rightFootIK = rig.leg("RightFootIK", Right, ankleOver(*bicycle.rPedal));
    for (const Side side : bothSides)
        rig.limb(side == Left ? "LeftHandIK" : "RightHandIK", onSide(side, LeftUpperArm),
                 wristAt(*bicycle.handles, side), {float(side) * 0.8f, 0.8f, -0.4f});
}

struct Limb {
    Bone bone;
    float radius;
    float reach; ///< From the bone to the limb's far end, upwards.
    /// Degrees about x, y and z for a left limb; a right one mirrors them.
    Vec3 low, high;
};

constexpr Limb trunk[] = {{Hips, 0.15f, 0.1f},
                          {Chest, 0.16f, 0.15f, {-15, -25, -15}, {40, 25, 15}},
                          {Head, 0.22f, 0.48f, {-30, -40, -20}, {30, 40, 20}}};
constexpr Limb leftLimbs[] = {{LeftUpperArm, 0.06f, -0.26f, {-150, -40, -85}, {40, 40, 5}},
                              {LeftForearm, 0.055f, -0.34f, {-120, -10, -10}, {0, 10, 10}},
                              {LeftThigh, 0.085f, -0.37f, {-100, -20, -35}, {20, 20, 5}},
                              {LeftShin, 0.08f, -0.45f, {0, -5, -5}, {125, 5, 5}}};

/// A shape that fills out a limb where the drawn body reaches past the capsule that turns with its joint: the feet,
/// and for each character the width of the hips, the front of the thighs, and a hat's brim or crown or a ponytail.
struct Filling {
    Bone bone;
    float radius;
    float length;
    Vec3 center;   ///< In the bone's space.
    int direction; ///< The axis it lies along.
};

constexpr Filling feet[] = {{LeftFoot, 0.065f, 0.27f, {0, -0.025f, 0.035f}, 2},
                            {RightFoot, 0.065f, 0.27f, {0, -0.025f, 0.035f}, 2}};

void fill(Object& object, const Filling& filling) {
    object.layer = townPlan::ridersLayer();
    object.add<CapsuleCollider>(filling.radius, filling.length, filling.center).direction = filling.direction;
}

/// What fills out one character: a stouter one, and their apron, stand out further at the hips and thighs.
std::vector<Filling> fillingsOf(const Look& look) {
    const float stout = look.girth - 1;
    const float thigh = 0.1f + 0.08f * stout, front = 0.16f + 0.24f * stout;
    std::vector<Filling> all{{Hips, 0.16f + 0.16f * stout, 0.4f, {0, 0.02f, 0}, 0}};
    for (const Bone bone : {LeftThigh, RightThigh})
        all.push_back({bone, thigh, 0.34f, {0, -0.17f, front - thigh}, 1});
    if (look.hat == Hat::Cap)
        all.push_back({Head, 0.07f, 0.32f, {0, 0.35f, 0.16f}, 2});
    else if (look.hat == Hat::Chef)
        all.push_back({Head, 0.2f, 0.32f, {0, 0.45f, -0.05f}, 1});
    else if (look.hair == Hair::Ponytail)
        all.push_back({Head, 0.09f, 0.33f, {0, 0.11f, -0.29f}, 1});
    return all;
}

/// Only the chosen character's fillings are solid: each bone that has some holds one object for each character.
void addFillings(Object& ragdoll) {
    for (const Filling& foot : feet)
        fill(boneOf(ragdoll, foot.bone), foot);
    std::map<Bone, std::vector<Ref<Object>>> perBone;
    for (int index = 0; index < selectableCharacters; ++index)
        for (const Filling& filling : fillingsOf(cast::player(index))) {
            std::vector<Ref<Object>>& shapes = perBone[filling.bone];
            while (std::ssize(shapes) <= index)
                shapes.emplace_back(boneOf(ragdoll, filling.bone).addChild(fmt::format("Filling{}", shapes.size())));
            fill(*shapes[index], filling);
        }
    for (auto& [bone, shapes] : perBone) {
        while (std::ssize(shapes) < selectableCharacters)
            shapes.emplace_back(boneOf(ragdoll, bone).addChild(fmt::format("Filling{}", shapes.size())));
        boneOf(ragdoll, bone).add<BicycleCharacterSelection>().Cyclists = std::move(shapes);
    }
}

void addLimb(Object& ragdoll, Object& copy, const Limb& limb) {
    Object& bone = boneOf(ragdoll, limb.bone);
    boneOf(copy, limb.bone).tag = "TrackedLimb";
    bone.add<CapsuleCollider>(limb.radius, std::abs(limb.reach), worldUp * (limb.reach / 2));
    bone.layer = townPlan::ridersLayer(); // A thrown rider lands against shoppers, and stays out of gardens.
    Body& body = bone.add<Body>();
    body.drag = 0.4f;
    body.angularDrag = 1.5f;
    body.inertiaScale = 4;

    // The hips hang from nothing. Their joint only has them launched with the rest.
    auto& joint = bone.add<pantry::Joint>();
    joint.heldTo = bone.parent()->findAbove<Body>();
    joint.angular.fill(Freedom::Limited);
    joint.lowAngles = limb.low;
    joint.highAngles = limb.high;
}

Limb mirrored(const Limb& left) {
    return {onSide(Right, left.bone),
            left.radius,
            left.reach,
            {left.low.x, -left.high.y, -left.high.z},
            {left.high.x, -left.low.y, -left.low.z}};
}

void buildRagdoll(Object& ragdoll) {
    ragdoll.add<BicycleCharacterSelection>().Cyclists = addCast(ragdoll);
    Object& copy = ragdoll.addChild("AnimatedCopy");
    copy.tag = "AnimationToFollow";
    buildSkeleton(copy);
    copy.add<Animator>(animations::tumble());

    for (const Limb& limb : trunk)
        addLimb(ragdoll, copy, limb);
    for (const Limb& limb : leftLimbs) {
        addLimb(ragdoll, copy, limb);
        addLimb(ragdoll, copy, mirrored(limb));
    }
    addFillings(ragdoll);
    boneOf(ragdoll, Hips).add<BlobShadow>(0.55f);
    // Passers-by step round a fallen rider, or wait for them to get up, as for anybody: none walks over them.
    boneOf(ragdoll, Hips).add<InTheWay>(0.7f).isWaitedOut = true;

    auto& imitation = ragdoll.add<RagdollJointImitation>();
    imitation.bodyPartMass = 4;
    imitation.Stiffness = 40;
    imitation.jointAngularDamping = 3;
    imitation.toss = {-2, 3.2f, 1.6f};
    ragdoll.add<StaysOutOfScenery>();
}

} // namespace

void buildRider(Object& rider, const CycleGeometry& bicycle) {
    Object& model = rider.addChild("Cyclist");
    rider.add<BicycleCharacterSelection>().Cyclists = addCast(model);
    rider.add<Animator>(animations::rider());

    auto& control = rider.add<CyclistAnimController>();
    control.cyclist = model;
    addRig(control, bicycle);
    rider.add<ProceduralIKHandler>();
}

Template ragdollTemplate() {
    return {"Ragdoll", buildRagdoll};
}

} // namespace pantry
