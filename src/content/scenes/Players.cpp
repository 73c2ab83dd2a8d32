#include "content/scenes/Players.h"

#include "content/animations/PersonAnimations.h"
#include "content/models/Person.h"
#include "content/scenes/Gameplay.h"
#include "content/scenes/TownPlan.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/MakesWay.h"
#include "engine/navigation/RouteLine.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "game/player/BasicBehaviour.h"
#include "game/player/CameraScript.h"
#include "game/player/CharacterView.h"
#include "game/player/Characters.h"
#include "game/player/KeepsCharacterInShot.h"
#include "game/player/KeepsLoadClear.h"
#include "game/player/LeavesOutPeopleAtTheEyes.h"
#include "game/player/MoveBehaviour.h"
#include "game/player/ThirdPersonOrbitCamBasic.h"
#include "game/shop/RaycastController.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"

namespace pantry {
namespace {

using namespace skeleton;

constexpr int characterCount = 4;
constexpr int firstPerson = 3;

/// The shoulder room is part of the camera's offset, not the pivot's, so that it shrinks beside a wall.
constexpr Vec3 orbitPivot{0, 1.6f, 0};
constexpr Vec3 orbitOffset{0.68f, 0, -3.3f};
/// Nearly level, so that the first view takes in the name over the shop.
constexpr float startingPitch = 1;
constexpr Vec3 eyes{0, 1.6f, 0};

/// What differs between the third-person characters and the first-person one.
struct Viewpoint {
    SwitchControl mode;
    Object& camera;
    Object& model;
    Object& holdPoint; ///< The middle of a carried box.
    Vec3 wrist;        ///< The right one, from the hold point.
    float turnSmoothing;
    float reach; ///< Of the look ray, from the camera.
};

Viewpoint overTheShoulder(Object& character, int index) {
    Object& model = character.addChild("Model");
    buildPerson(model, cast::player(index));

    Object& camera = world().add(character.name + " camera");
    camera.hide();
    camera.add<Camera>().fieldOfView = 62;
    auto& orbit = camera.add<ThirdPersonOrbitCamBasic>();
    orbit.player = character;
    orbit.pivotOffset = orbitPivot;
    orbit.camOffset = orbitOffset;
    orbit.angleV = -startingPitch;
    orbit.horizontalAimingSpeed = orbit.verticalAimingSpeed = 10;
    orbit.blockingLayers = defaultLayer | townPlan::ridersLayer();
    camera.add<CameraChanger>();
    camera.add<InTheWay>(0.3f, 2.1f); // Or a passer-by would show the inside of their head.
    auto& shot = camera.add<KeepsCharacterInShot>();
    shot.character = character;
    shot.figure = model.find<SkinnedMeshView>();
    shot.head = orbitPivot;
    shot.headBone = boneOf(model, Head);

    Object& holdPoint = boneOf(model, Chest).addChild("HoldPoint", {0, -0.09f, 0.39f});
    // Drawn in, the load is hidden by the character's own back from this camera: it never holds the body back.
    model.add<KeepsLoadClear>(holdPoint, 0.66f, 0.66f);
    return {SwitchControl::Tps, camera, model, holdPoint, {0.325f, -0.03f, -0.12f}, 0.24f, 7.4f};
}

/// The arms and what they carry turn with the view, and stay below the crosshair.
Viewpoint throughTheEyes(Object& character, GameReferance& registry) {
    Object& camera = character.addChild("First-person camera", eyes, euler(startingPitch, 0, 0));
    camera.add<Camera>().fieldOfView = 64;
    auto& script = camera.add<CameraScript>();
    script.viewTarget = character;
    script.horizontalRotationSpeed = script.verticalRotationSpeed = 150;
    script.rotationDampening = 0.47f;
    registry.FpsCameraScript = script;
    // A shopper's head would fill the view from a step away, and the queue at the till stands close.
    camera.add<LeavesOutPeopleAtTheEyes>().character = character;

    character.add<BlobShadow>(0.42f);
    Object& front = camera.addChild("InFront");
    Object& model = front.addChild("Arms", Vec3(0, 0, 0.36f) - eyes);
    buildArms(model, cast::player(firstPerson));
    Object& holdPoint = front.addChild("HoldPoint", {0, -0.5f, 1.06f}, euler(-8, 0, 0));
    front.add<KeepsLoadClear>(holdPoint, 1.25f, 0.3f);
    return {SwitchControl::Fps, camera, model, holdPoint, {0.31f, 0.07f, -0.21f}, 0.6f, 4.5f};
}

Rig& addCarryRig(Object& character, const Viewpoint& view) {
    Object& holder = character.addChild("CarryRig");
    for (Side side : bothSides) {
        const Vec3 mirror{float(side), 1, 1};
        auto& arm = holder.addChild(side == Left ? "LeftArm" : "RightArm").add<TwoBoneConstraint>();
        arm.root = boneOf(view.model, onSide(side, LeftUpperArm));
        arm.middle = boneOf(view.model, onSide(side, LeftForearm));
        arm.tip = boneOf(view.model, onSide(side, LeftHand));

        // Beside the hold point, not below it: all that is below it is being carried.
        Object& hands =
            view.holdPoint.parent()->addChild("Hands", view.holdPoint.localPosition(), view.holdPoint.localRotation());
        arm.target = hands.addChild("Wrist", view.wrist * mirror, euler(-90, 0, 0));
        arm.hint = hands.addChild("Elbow", Vec3(0.6f, -0.35f, -0.6f) * mirror);
    }
    auto& rig = holder.add<Rig>();
    rig.setWeight(0);
    rig.easeTime = 0.2f;
    return rig;
}

void addBody(Object& character) {
    character.tag = "Player";
    character.layer = layerNamed("Ignore");
    // Tall enough to enclose the camera's pivot, which a jump must not push into an awning.
    constexpr float radius = 0.3f, height = orbitPivot.y + radius;
    character.add<CapsuleCollider>(radius, height, worldUp * height / 2.0f);
    auto& body = character.add<Body>();
    body.mass = 70;
    body.frozen = FrozenAxes::allRotation();
    // Nobody walks through the player, who can always step out of the way.
    character.add<InTheWay>(0.36f).isWaitedOut = true;
}

void addController(Object& character, const Viewpoint& view) {
    auto& controller = character.add<BasicBehaviour>();
    controller.playerCamera = view.camera;
    controller.switchControl = view.mode;
    controller.turnSmoothing = view.turnSmoothing;
    controller.sprintFOV = 72;

    auto& legs = character.add<MoveBehaviour>();
    legs.jumpHeight = 0.6f;
    legs.jumpInertialForce = 0.5f;

    // After the controller, so that root motion follows what that decided in the same step.
    character.add<Animator>(animations::walker()).rootMotion = true;

    auto& footsteps = character.add<AudioSource>();
    footsteps.clip = sounds::footsteps();
    footsteps.loop = footsteps.playOnEnable = true;
    footsteps.setEnabled(false);
}

void addCharacter(Gameplay& scene, int index, Object& warehouse) {
    Object& character = world().add(index == firstPerson ? "First person" : std::string(cast::player(index).name),
                                    townPlan::playerStart.pose());
    character.hide();
    addBody(character);
    const Viewpoint view =
        index == firstPerson ? throughTheEyes(character, scene.registry) : overTheShoulder(character, index);
    addController(character, view);
    character.add<CharacterView>().figure =
        view.mode == SwitchControl::Tps ? view.model.find<SkinnedMeshView>() : nullptr;
    character.add<ActiveCharacterReferance>();
    character.add<RaycastController>().maxDistance = view.reach;

    auto& wardrobe = character.add<GetActivePlayer>();
    wardrobe.Player.assign(characterCount, view.model);
    wardrobe.avatars.assign(characterCount, {view.model});

    auto& handler = character.add<CharacterHandler>();
    handler.gameManager = scene.manager;
    handler.characterRig = addCarryRig(character, view);
    handler.itemHolder = view.holdPoint;

    character.add<LineView>().setEnabled(false);
    character.add<RouteLine>().destination = warehouse;

    scene.manager.Characters.emplace_back(character);
    scene.manager.Cameras.emplace_back(view.camera);
    scene.manager.Rigs.push_back(handler.characterRig);
    scene.manager.itemHolder.emplace_back(view.holdPoint);
}

} // namespace

void buildPlayers(Gameplay& scene) {
    Object& warehouse =
        world().add("Way to the warehouse", {townPlan::warehouseComputer.position + worldForward * 1.4f});
    for (int index = 0; index < characterCount; ++index)
        addCharacter(scene, index, warehouse);
}

Pose orbitCameraPose(Vec3 feet, float angleH, float angleV) {
    const Quat aim = euler(-angleV, angleH, 0);
    return {feet + orbitPivot + aim * orbitOffset, aim};
}

namespace {

/// The camera's offset from the pivot once it has pulled in by this many steps.
Vec3 pulledIn(int steps) {
    return orbitOffset - glm::normalize(orbitOffset) * (ThirdPersonOrbitCamBasic::pullInStep * float(steps));
}

int mostSteps() {
    return int(glm::length(orbitOffset) / ThirdPersonOrbitCamBasic::pullInStep);
}

/// Whether the camera's probe, here, keeps clear of the room's walls, floor and ceiling.
bool isClear(Vec3 lens, const Room& room) {
    constexpr float margin = ThirdPersonOrbitCamBasic::probeRadius;
    const townPlan::Area& floor = room.floor;
    return lens.x >= floor.low.x + margin && lens.x <= floor.high.x - margin && lens.z >= floor.low.y + margin &&
           lens.z <= floor.high.y - margin && lens.y >= margin && lens.y <= room.ceiling - margin;
}

/// The steps by which the camera pulls in over these feet: it tries its offset, then shorter ones, until one clears.
int stepsIn(Vec3 feet, Quat aim, const Room& room) {
    int steps = 0;
    while (steps < mostSteps() && !isClear(feet + orbitPivot + aim * pulledIn(steps), room))
        ++steps;
    return steps;
}

} // namespace

Pose orbitCameraPose(Vec3 feet, float angleH, float angleV, const Room& room) {
    const Quat aim = euler(-angleV, angleH, 0);
    return {feet + orbitPivot + aim * pulledIn(stepsIn(feet, aim, room)), aim};
}

// The lens lies on the crosshair's line, which comes down to the point from the lens's height: so for each length
// of the offset there is one place for the feet. The right one is where the camera pulls in to that length.
Vec3 orbitFeetFor(Vec3 point, float angleH, float angleV, const Room& room) {
    const Quat aim = euler(-angleV, angleH, 0);
    const Vec3 sight = aim * worldForward;
    const auto feetFor = [&](int steps) {
        const Vec3 offset = aim * pulledIn(steps);
        const float along = (point.y - orbitPivot.y - offset.y) / sight.y;
        return level(point - orbitPivot - offset - sight * along);
    };
    for (int steps = 0; steps < mostSteps(); ++steps)
        if (const Vec3 feet = feetFor(steps); stepsIn(feet, aim, room) == steps)
            return feet;
    return feetFor(0);
}

} // namespace pantry
