/*
 * Builds the garage where characters are shown and hired, for both the main menu and the shop. One
 * room serves the selection and the hire cutscene, and the whole garage starts hidden until
 * something shows it. The shop's version adds the list of screens to hide and the buttons that
 * open it. The cutscene in turn calls back here for a figure dressed as the selected character.
 */
#include "content/scenes/GarageScene.h"

#include "content/animations/PersonAnimations.h"
#include "content/models/GarageRoom.h"
#include "content/models/Person.h"
#include "content/scenes/Bicycle.h"
#include "content/scenes/Gameplay.h"
#include "content/scenes/HireCutscene.h"
#include "content/screens/MenuScreens.h"
#include "content/tuning/Staff.h"
#include "engine/animation/Timeline.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "engine/ui/Canvas.h"
#include "game/hud/CharacterButton.h"
#include "game/menus/Garage.h"
#include "game/menus/PanelBehaviours.h"
#include "game/player/Characters.h"
#include "game/state/SaveSystem.h"

namespace pantry {
namespace {

/// Further from the town than any camera sees.
constexpr Vec3 site{0, 0, -600};

Object& addRoom(Object& garage) {
    using namespace models::garage;
    Object& room = garage.addChild("Room");
    room.hide();
    room.add<MeshView>(models::garageRoom()).castsShadow = false;
    room.addChild("Light", {0, roomSize.y / 2, 0}).add<LitRoom>(roomSize);
    // A bicycle's origin is at axle height, so bicyclePose lifts this floor pose by a wheel's
    // radius; without it the wheels would sink into the floor.
    const Pose parked = bicyclePose(poseAt({2.3f, 0, 2.5f}, 255));
    buildParkedBicycle(room.addChild("Bicycle", parked.position, parked.rotation));
    return room;
}

/// Waves on appearing, then turns a little from side to side.
Object& addCharacterOnShow(Object& selection, int index) {
    Object& model = selection.addChild(std::string(cast::player(index).name));
    model.hide();
    buildPerson(model, cast::player(index));
    model.add<Costumeonoff>();
    auto& animator = model.add<Animator>(animations::showcase());

    auto& turn = model.add<Timeline>();
    turn.duration = 9;
    turn.loops = turn.playOnEnable = true;
    const Vec3 spot = worldUp * models::garage::podiumHeight;
    // The swing ends at the 170 degrees it began with, so the loop has no jump. A yaw of 180 faces
    // the camera's end of the room, so the model goes from 10 degrees on one side of that to 25 on
    // the other.
    turn.move(model,
              {{0, poseAt(spot, 170)}, {4.5f, poseAt(spot, 205), Ease::InOut}, {9, poseAt(spot, 170), Ease::InOut}});
    turn.addCue(0.1f, {animator, [&animator] { animator.play("Wave"); }});
    return model;
}

void addSelection(Garage& garage, Object& room) {
    Object& selection = garage.object().addChild("Selection");
    garage.Selection = selection;
    selection.add<EnableEnv>().Env = room;
    selection.addChild("Door", models::garage::doorFoot).add<MeshView>(models::garageDoor());

    auto& camera = selection.addChild("Camera", {0.3f, 1.4f, -3.9f}, euler(5, 0, 0)).add<Camera>();
    camera.fieldOfView = 40;
    camera.priority = garageCameraPriority;
    // A character's index must mean the same person in the cast, the staff prices and the garage's
    // three lists. Characters is appended to, so it relies on this loop running upwards from 0.
    for (int i = 0; i < Garage::characterCount; ++i) {
        garage.Characters.emplace_back(addCharacterOnShow(selection, i));
        garage.Name[i] = cast::player(i).name;
        garage.characterPrices[i] = tuning::staff[i].price;
    }
}

/// The heads-up display and what shows beside it. Dialogs still come up over the garage.
std::vector<Ref<Object>> screensOfTheShop(const Gameplay& scene) {
    std::vector<Ref<Object>> screens{scene.named("Messages")};
    // The roots are tested once, at build time: a canvas that is made later, hidden now, or
    // ordered at or above the garage's is left out. The garage is already hidden, so it doesn't
    // list itself.
    for (Object* root : world().roots())
        if (const auto* canvas = root->find<Canvas>();
            canvas && canvas->order < theme::order::garage && root->isShown())
            screens.emplace_back(root);
    return screens;
}

} // namespace

Animator& dressAsSelectedCharacter(Object& figure) {
    auto& animator = figure.add<Animator>(animations::showcase());
    auto& wardrobe = figure.add<GetActivePlayer>();
    // The bound is inclusive: firstPersonCharacter gets a model too. Both of the wardrobe's lists
    // grow in the same pass, so an index means the same model in each.
    for (int i = 0; i <= firstPersonCharacter; ++i) {
        Object& model = figure.addChild("Model");
        model.hide();
        buildPerson(model, cast::player(i));
        wardrobe.Player.emplace_back(model);
        wardrobe.avatars.push_back({model});
    }
    return animator;
}

Garage& buildGarage() {
    Object& object = world().add("Garage", {site});
    object.hide();
    auto& garage = object.add<Garage>();
    // The room comes first because the selection and the cutscene both take a reference to it.
    Object& room = addRoom(object);
    addSelection(garage, room);
    garage.HireCutscene = buildHireCutscene(garage);
    garage.HireCutscene->add<EnableEnv>().Env = room;
    buildGarageScreen(garage);
    return garage;
}

void buildShopGarage(Gameplay& scene) {
    Garage& garage = buildGarage();
    garage.DeactiveOnEnable = screensOfTheShop(scene);
    for (const char* button : {"GarageButton", "PromoCharacter"})
        scene.named(button).get<Button>().bind(garage, [&garage] {
            // Both conditions are tested at the press, not when the button is bound; if either
            // fails, the press does nothing.
            if (tutorialDone() && CharacterButton::maySwitch())
                garage.show();
        });
}

} // namespace pantry
