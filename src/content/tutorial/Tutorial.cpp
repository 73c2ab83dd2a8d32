#include "content/tutorial/Tutorial.h"

#include "content/scenes/Bicycle.h"
#include "content/scenes/Gameplay.h"
#include "content/scenes/Players.h"
#include "content/scenes/ShopPlan.h"
#include "content/scenes/TownPlan.h"
#include "content/screens/Screen.h"
#include "content/shop/Goods.h"
#include "engine/ui/Motion.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/ItemSheft.h"
#include "game/shop/OnScreenView.h"
#include "game/state/Developer.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/tutorial/GameTutorial.h"

namespace pantry {
namespace {

using Opening = Developer::Opening;
using Step = TutorailMadeBykelm::TutorialStep;

/// Where a lesson puts the player, near enough to reach what it turns to next, and that thing's middle.
struct Preset {
    const char* name;
    Vec3 feet;
    Vec3 focus;
};

// In the order of the lessons' next tasks: the shelf, the bin, the price tag, the door sign and the counter.
constexpr Vec3 shelfFront = shopPlan::pantryShelf.position + Vec3(-0.25f, 1.25f, -0.55f);
const Preset presets[] = {
    {"Before the shelf", {-3.2f, 0, 4.5f}, shelfFront},
    {"Before the bin", shopPlan::bin.inFront(1.7f), shopPlan::bin.position + Vec3(0, 0.75f, 0)},
    {"At the price tags", {-1.1f, 0, 4.5f}, shopPlan::pantryShelf.position + Vec3(-0.5f, 1.0f, -0.75f)},
    {"By the door", shopPlan::doorSign.inFront(1.6f), shopPlan::doorSign.position + Vec3(0, 1.2f, 0)},
    {"Before the counter", {2.1f, 0, 2.7f}, shopPlan::counter.position + Vec3(-0.75f, 0.95f, 0)},
};

/// Up the street from the shop, in the near lane.
constexpr townPlan::Spot rideStart{{26, 0, -5.8f}, 270};

void addPresets(TutorailMadeBykelm& tutor) {
    Object& places = world().add("Presets");
    for (const Preset& preset : presets) {
        const float yaw = yawOf(preset.focus - preset.feet);
        const Quat heading = euler(0, yaw, 0);
        const Pose camera = orbitCameraPose(preset.feet, yaw, 0);
        tutor.PlayerPos.emplace_back(places.addChild(preset.name, preset.feet, heading));
        tutor.CamPos.emplace_back(places.addChild("Camera", camera.position, camera.rotation));
        tutor.PlayerDirection.push_back(heading * worldForward);
        tutor.PlayerFocus.push_back(preset.focus);
    }
}

/// Softens the jump to a preset: the new view clears out of a warm haze.
void addVeil(TutorailMadeBykelm& tutor) {
    const Panel veil = Screen("VeilScreen", theme::order::hud - 2).plate({}, theme::cream, 0).named("Veil").hidden();
    veil->coversScreen = true;
    tutor.refocused.listen(*veil, [veil] {
        veil->show();
        tween::run(*veil, 0.55f, [veil](float t) { veil->opacity = 1 - t; }).then(veil.object(), &Object::hide);
    });
}

void pointAtDisplay(Gameplay& scene, TutorialProps& props) {
    props.RotateCameraObj = scene.hud.CamMovement;
    props.MoveCharacterObj = {scene.hud.MovementRegion, scene.named("MoveButtons")};
    props.TopBarObj = scene.named("TopBar");
    props.TaskBar = scene.named("TaskBar");
    props.ThrowButton = scene.named("ThrowButton");
    props.DeclineBtn = scene.named("DeclineBtn");
    props.CallImage = scene.named("CallImage").get<Shake>();
}

void pointAtWorld(Gameplay& scene, TutorialProps& props) {
    props.CashCounterView = scene.registry.CashCounterView;
    props.ComputerView = scene.named("WarehouseComputer").get<OnScreenView>();
    props.VehicleEnterExit = scene.registry.vehicleEnterExit;
    props.emptyBox_Pick = scene.registry.boxhandler;
    props.biCyclePosition = world().add("RideStart", bicyclePose(rideStart.pose()));

    // It drops in front of the player when its lesson begins.
    const Pose overPavement = poseAt(townPlan::dropPoints[1] + worldUp * 1.2f, 20);
    props.ProductCrate = parcelTemplate(scene.catalogue, ShopItem::Flour).spawn(overPavement);
    props.ProductCrate->hide();
}

void equipTutor(Gameplay& scene, TutorailMadeBykelm& tutor) {
    tutor.infopanal = *scene.hud.InformationPanel->parent();
    tutor.ItemShelf = scene.manager.itemSheft->object();
    tutor.ShopComputerView = scene.named("Computer").get<OnScreenView>();
    tutor.ShopBtns = scene.hud.btn_Shop_Panel;
    tutor.Sprintbtn = scene.named("MoveButtons").child("Sprint").add<Pulse>(0.15f);
    tutor.Sprintbtn->setEnabled(false);
    addPresets(tutor);
    addVeil(tutor);

    const Opening opening = Developer::opening;
    tutor.istestTutorial = opening == Opening::IntroCutscene || opening == Opening::RideToShop;
    tutor.TestTutorialStep = opening == Opening::RideToShop ? Step::ResumeTutorialOnCycle : Step::None;
}

Object& addHidden(std::string name) {
    Object& object = world().add(std::move(name));
    object.hide();
    return object;
}

} // namespace

void buildTutorial(Gameplay& scene) {
    auto& tutor = addHidden("Tutorial").add<TutorailMadeBykelm>();
    GameTutorial* legacy =
        Developer::opening == Opening::LegacyTutorial ? &addHidden("LegacyTutorial").add<GameTutorial>() : nullptr;
    Object& active = legacy ? legacy->object() : tutor.object();
    TutorialProps& props = legacy ? static_cast<TutorialProps&>(*legacy) : tutor;
    scene.registry.tutorailMadeBykelm = tutor;
    scene.manager.TutorialObj = active;

    pointAtDisplay(scene, props);
    pointAtWorld(scene, props);
    equipTutor(scene, tutor);
    const Classroom room{scene, tutor, props, active.add<Prompter>()};
    addWayfinding(room);
    addControlHints(room);
    addCounterHints(room);
    addLessonCards(room);
    addIntro(room);
    clearDistractions(room);

    if (legacy) {
        legacy->ArrowShelf = tutor.ArrowShelf.at(0);
        legacy->ArrowThrow = active.addChild("ArrowThrow"); // The throw button has an arrow of its own.
        legacy->ClosechangePriceArrow = scene.named("ClosechangePriceArrow");
        static_cast<TutorialProps&>(tutor) = props; // A cancelled delivery still goes through the tutor.
    }
}

} // namespace pantry
