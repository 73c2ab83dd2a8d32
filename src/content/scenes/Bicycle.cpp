#include "content/scenes/Bicycle.h"

#include "content/models/BicycleModel.h"
#include "content/scenes/Rider.h"
#include "content/scenes/TownPlan.h"
#include "content/screens/RidingControls.h"
#include "content/sounds/Sounds.h"
#include "content/tuning/BicycleTuning.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/navigation/MakesWay.h"
#include "engine/navigation/RouteLine.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "game/bicycle/BicycleCamera.h"
#include "game/bicycle/BicycleSounds.h"
#include "game/bicycle/KickStand.h"
#include "game/bicycle/PerfectMouseLook.h"
#include "game/bicycle/SlidesOffFaces.h"
#include "game/bicycle/SuspensionManager.h"
#include "game/bicycle/TPSCamSwitch.h"

namespace pantry {
namespace {

using namespace bicycleModel;
using namespace TarvoScripts;

/// The frame's origin lies between the axles, so that leaning turns it about the line through both wheels.
constexpr Vec3 toGround{0, -wheelRadius, 0};
constexpr Vec2 shadowRadii{0.32f, 1.0f};

Object& addPart(Object& parent, std::string name, MeshPtr mesh, Vec3 place = {}) {
    Object& part = parent.addChild(std::move(name), place);
    part.add<MeshView>(std::move(mesh));
    return part;
}

Body& addFrameBody(Object& frame) {
    // It reaches past the front wheel, to feel a crash, and stays clear of the ground in a wheelie. Having no
    // friction, and a round nose, it glances off walls and slides round posts rather than stopping dead at them.
    frame.add<BoxCollider>(Vec3(0.36f, 0.5f, 1.68f), Vec3(0, 0.2f, 0.06f)).material = {0, 0};
    Object& nose = frame.addChild("Nose", {0, 0.15f, 0.8f});
    nose.add<SphereCollider>(0.22f).material = {0, 0};
    frame.layer = nose.layer = townPlan::ridersLayer();
    Body& body = frame.add<Body>();
    body.mass = bicycleTuning::frameMass;
    body.inertiaScale = bicycleTuning::frameInertia;
    body.drag = bicycleTuning::frameDrag;
    body.isKinematic = true;
    return body;
}

Object& addPhysicsWheel(Body& frame, std::string name, Vec3 axle) {
    Object& wheel = frame.object().addChild(std::move(name), axle + toGround);
    wheel.layer = townPlan::ridersLayer();
    wheel.add<SphereCollider>(wheelRadius);
    Body& body = wheel.add<Body>();
    body.mass = bicycleTuning::wheelMass;
    body.angularDrag = bicycleTuning::wheelSpinDrag;
    Joint& joint = wheel.add<Joint>();
    joint.heldTo = frame;
    joint.angular[0] = Freedom::Free;
    return wheel;
}

CycleGeometry addMovingParts(Object& model, Object& rearWheel) {
    const Parts& meshes = parts();
    const Vec3 toPedal{pedalSpread, crankRadius, 0};
    Object& fork = addPart(model, "Fork", meshes.fork, forkCrown);
    Object& frontPivot = fork.addChild("FrontWheelPivot", frontAxle - forkCrown);
    addPart(frontPivot, "FrontWheel", meshes.wheel);
    return {.handles = addPart(model, "Handlebar", meshes.handlebar, stemFoot),
            .lowerFork = fork,
            .fWheelVisual = frontPivot,
            .RWheel = addPart(rearWheel, "RearWheel", meshes.wheel),
            .crank = addPart(model, "Crank", meshes.crank, crankAxle),
            .lPedal = addPart(model, "LeftPedal", meshes.pedal, crankAxle - toPedal),
            .rPedal = addPart(model, "RightPedal", meshes.pedal, crankAxle + toPedal),
            .fGear = addPart(model, "Chainring", meshes.chainring, crankAxle),
            .rGear = addPart(model, "Sprocket", meshes.sprocket, rearAxle)};
}

/// The handlebar, the pedals and the mudguards stand out past the frame's body, which is as narrow as a ridden
/// bicycle must be to slip between posts. The bicycle keeps the player's character off all it draws, and a few
/// centimetres beyond: a stride or a swinging hand reaches past the body that stops the character.
void addPeopleRoom(Object& frame) {
    Object& room = frame.addChild("PeopleRoom");
    room.layer = townPlan::peopleLayer();
    room.add<Body>().isKinematic = true;
    const auto block = [&](Vec3 low, Vec3 high) {
        room.add<BoxCollider>(high - low, (low + high) / 2.0f).blocks = townPlan::peopleLayer();
    };
    block({-0.24f, toGround.y, -1.06f}, {0.24f, 0.47f, 0.99f}); // The wheels, the pedals and the saddle.
    block({-0.4f, 0.5f, 0.1f}, {0.4f, 0.82f, 0.51f});           // The handlebar, at the height of the hands.
}

BicycleController& addController(Body& frame, Object& model) {
    auto& controller = frame.object().add<BicycleController>();
    bicycleTuning::applyTo(controller);
    controller.fPhysicsWheel = addPhysicsWheel(frame, "FrontPhysicsWheel", frontAxle);
    controller.rPhysicsWheel = addPhysicsWheel(frame, "RearPhysicsWheel", rearAxle);
    controller.wheelFrictionSettings.fPhysicMaterial = controller.fPhysicsWheel->get<Collider>();
    controller.wheelFrictionSettings.rPhysicMaterial = controller.rPhysicsWheel->get<Collider>();
    controller.cycleGeometry = addMovingParts(model, *controller.rPhysicsWheel);
    controller.pedalAdjustments.crankRadius = crankRadius;
    controller.pedalAdjustments.lPedalOffset = crankAxle - worldRight * pedalSpread;
    controller.pedalAdjustments.rPedalOffset = crankAxle + worldRight * pedalSpread;
    controller.setEnabled(false);

    frame.object().add<ChangeCycleController>();
    frame.object().add<SuspensionManager>().fSuspension = controller.fPhysicsWheel;
    return controller;
}

BicycleStatus& addStatus(Object& frame, Object& model) {
    // Round and off-centre, the tyres give it nothing to balance on.
    Object& fallen = model.addChild("FallenShape");
    fallen.layer = townPlan::ridersLayer();
    for (const Vec3& axle : {frontAxle, rearAxle})
        fallen.add<CapsuleCollider>(0.04f, 2 * wheelRadius, axle - worldRight * 0.05f);
    fallen.add<CapsuleCollider>(0.04f, 0.6f, stemFoot + worldUp * rightGrip.y).direction = 0;
    fallen.hide();

    auto& status = frame.add<BicycleStatus>();
    status.impactThreshold = bicycleTuning::crashSpeed;
    status.ragdollTemplate = ragdollTemplate();
    status.inactiveColliders = fallen;
    status.setEnabled(false);
    return status;
}

void addRoute(Object& frame) {
    LineView& line = frame.add<LineView>();
    line.width = 0.7f;
    line.setEnabled(false);
    RouteLine& route = frame.add<RouteLine>();
    route.travel = Travel::ByRoad;
    route.cornerRadius = 4;
}

void addSounds(Object& rider) {
    const auto source = [&](std::string name, SoundPtr clip, bool loops) -> AudioSource& {
        auto& added = rider.addChild(std::move(name)).add<AudioSource>();
        added.clip = std::move(clip);
        added.loop = added.playOnEnable = loops;
        added.setVolume(0);
        return added;
    };
    auto& mix = rider.add<BicycleSounds>();
    mix.pedallingAudioSource = source("Pedalling", sounds::pedalling(), true);
    mix.freeWheelAudioSource = source("Freewheel", sounds::freewheel(), true);
    mix.bodyHitAudioSource = source("FrameKnock", sounds::frameKnock(), false);
    mix.tyreHitFAudioSource = source("FrontTyreKnock", sounds::tyreKnock(), false);
    mix.tyreHitRAudioSource = source("RearTyreKnock", sounds::tyreKnock(), false);
}

Object& addChaseCamera(const Object& frame, Object& rider) {
    Object& object = world().add("BicycleCamera");
    object.add<Camera>().priority = 5;
    auto& look = object.add<PerfectMouseLook>();
    look.sensitivity = {3.5f, 0};
    look.autoRotate = true;

    auto& chase = object.add<BicycleCamera>();
    chase.distance = 4.2f;
    chase.height = 2.05f; // Low enough to see under the awnings.
    chase.lookAtHeight = 1.1f;
    chase.heightDamping = 4;
    chase.rotationSnapTime = 0.25f;
    object.add<ChangeBicycleCamera>();
    object.add<TPSCamSwitch>().cyclist = rider;
    object.setPose({frame.toWorld({0, chase.height, -chase.distance}), frame.rotation()});
    object.hide();
    return object;
}

/// Walkers step round it, or wait for it to be ridden off: none edges through it, ridden or in its bay, as one would
/// through a box left on the floor. Its middle has room of its own, and the rooms at its ends reach its corners: one
/// who steps aside beside it, as for somebody coming the other way, would otherwise stand against the frame, in the
/// waist between the ends or at the front corner.
void keepWalkersOff(Object& model) {
    for (const float z : {-0.6f, 0.0f, 0.6f})
        model.addChild("Room", {0, 0, z}).add<InTheWay>(0.38f).isWaitedOut = true;
}

} // namespace

Pose bicyclePose(const Pose& onGround) {
    return {onGround.position - toGround, onGround.rotation};
}

Bicycle buildBicycle(const Pose& onGround) {
    Object& frame = world().add("Bicycle", bicyclePose(onGround));
    frame.tag = "bicycle";
    Object& model = addPart(frame, "Model", parts().frame, toGround);
    model.add<BlobShadow>(shadowRadii);
    keepWalkersOff(model);
    const BicycleController& controller = addController(addFrameBody(frame), model);
    addPeopleRoom(frame);
    frame.add<SlidesOffFaces>();
    frame.add<KickStand>().leg = addPart(model, "Stand", parts().stand);
    BicycleStatus& status = addStatus(frame, model);
    for (const Ref<Object>& wheel : {controller.fPhysicsWheel, controller.rPhysicsWheel})
        wheel->add<WheelKnocks>().status = status;
    addRoute(frame);

    Object& rider = model.addChild("Rider");
    buildRider(rider, controller.cycleGeometry);
    addSounds(rider);
    rider.hide();

    return {frame, rider, model.addChild("RackPoint", rackDeck), addChaseCamera(frame, rider),
            buildRidingControls(status)};
}

void buildParkedBicycle(Object& object) {
    addPart(object, "Model", parts().whole, toGround).add<BlobShadow>(shadowRadii);
}

} // namespace pantry
