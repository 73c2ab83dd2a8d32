#include "content/tutorial/Tutorial.h"

#include "content/models/Checkout.h"
#include "content/models/Shelving.h"
#include "content/models/ShopProps.h"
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

using Task = TutorailMadeBykelm::NextTask;

// What the lessons turn the player to, from the shop's plan and the fixtures' models.

/// The middle of its top, where a box goes in.
constexpr Vec3 binMouth = shopPlan::bin.position + worldUp * models::binSize.y;
/// Low on its front, and on the side away from the door sign, which then stands clear of the head.
constexpr Vec3 binFoot = shopPlan::bin.position + Vec3(-0.2f, 0.2f, 0);
constexpr Vec3 signBoard = shopPlan::doorSign.position + worldUp * models::signBoardHeight;

Vec3 onFixture(const shopPlan::Spot& spot, Vec3 local) {
    return spot.position + euler(0, spot.yaw, 0) * local;
}

/// The front of one of the pantry shelf's boards, in the middle, where its price tag hangs.
Vec3 tagOfBoard(std::size_t board) {
    const models::ShelfLevel level = models::shelving(models::ShelfStyle::Pantry).levels.at(board);
    return onFixture(shopPlan::pantryShelf, {0, level.height - models::priceTagSize.y / 2, -level.depth});
}
/// The middle board fills first, so the first product's tag is there.
Vec3 firstTag() {
    return tagOfBoard(1);
}

Vec3 tillScreen() {
    return onFixture(shopPlan::counter, models::checkout::tillScreen.position);
}

/// A place for `Cam_Focus`, placed for the angles that its task gives the camera.
struct Preset {
    const char* name;
    Task placedFor;
    Vec3 sighted; ///< What those angles put on the crosshair, from there.
};

// The angles are fixed, so each place follows from what is to lie on the crosshair: the character stands where the
// orbit camera's line, over its right shoulder, passes through that. How far off the feet are follows from how far
// the line has come down from the pivot's height, so each thing is sighted at a height that leaves it in reach.
std::vector<Preset> presets() {
    return {
        // The view looks well down. The lesson that opens the shop starts from here too, and the door sign must be
        // a short drag to the left: sighting the bin low, near its foot, puts the feet far enough back that the sign
        // stands ahead of them rather than beside them, where the head would hide it.
        {"Before the bin", Task::ThrowDustbin, binFoot},
        // The view is nearly level, and at arm's length it meets the shelf at its top board: the products, and
        // their first tag, are a short drag below.
        {"At the price tags", Task::SetPrice, tagOfBoard(2)},
        // The till, with the camera pulled in against the shop's front wall: the counter is close at hand.
        {"Before the counter", Task::CashCounter, tillScreen()},
        {"Before the shelf", Task::FocusShelf, tagOfBoard(2)},
    };
}

/// What the first-person view turns to for each task, in their order: with a full box a tag counts as its shelf.
std::vector<Vec3> firstPersonSights() {
    return {firstTag(), binMouth, firstTag(), signBoard, tillScreen()};
}

/// Up the street from the shop, in the near lane.
constexpr townPlan::Spot rideStart{{26, 0, -5.8f}, 270};

void addPresets(TutorailMadeBykelm& tutor) {
    constexpr Room shop{townPlan::shopFloor, townPlan::shopCeiling};
    Object& places = world().add("Presets");
    const std::vector<Preset> all = presets();
    tutor.PlayerPos.resize(all.size());
    tutor.CamPos.resize(all.size());
    tutor.PlayerDirection.resize(all.size());
    for (const Preset& preset : all) {
        const auto focus = TutorailMadeBykelm::focusOf(preset.placedFor).value();
        const Vec3 feet = orbitFeetFor(preset.sighted, focus.angleH, focus.angleV, shop);
        const Quat heading = euler(0, focus.angleH, 0);
        const Pose camera = orbitCameraPose(feet, focus.angleH, focus.angleV, shop);
        tutor.PlayerPos.at(focus.place) = places.addChild(preset.name, feet, heading);
        tutor.CamPos.at(focus.place) = places.addChild("Camera", camera.position, camera.rotation);
        tutor.PlayerDirection.at(focus.place) = heading * worldForward;
    }
    tutor.PlayerFocus = firstPersonSights();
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
