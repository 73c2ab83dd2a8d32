/*
 * Leads the player about with targets of the off-screen indicator and with arrows in the world.
 * Both take their places as functions, where an empty result means that there is nothing to point
 * at. The lessons switch the targets in `props.indicator` and the arrows, the prompter switches
 * the detours by conditions, and the markers for the time after the lessons stay enabled and hide
 * through empty places. The views, the vehicle and the crate must already be in the props and the
 * tutor, because they are dereferenced while building.
 */
#include "content/delivery/Delivery.h"
#include "content/scenes/Gameplay.h"
#include "content/scenes/Markers.h"
#include "content/scenes/ShopPlan.h"
#include "content/scenes/TownPlan.h"
#include "content/tutorial/Pointers.h"
#include "content/tutorial/Tutorial.h"
#include "game/delivery/DliveryController.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/ItemSheft.h"
#include "game/shop/OnScreenView.h"
#include "game/shop/ShopController.h"
#include "game/state/GameEvents.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/state/SaveSystem.h"
#include "game/tutorial/Places.h"

// The indicator's ring lies where the crosshair has to go, and an arrow hangs over it.
namespace pantry {
namespace {

using Target = TutorialProps::Target;
using Place = std::optional<Vec3>;

// This and the sign's point are added in the world's axes, so a turn of the fixture does not
// matter. The points below are local and go through `toWorld`, which turns them too.
constexpr Vec3 binMouth = shopPlan::bin.position + Vec3(0, 0.75f, 0);
constexpr Vec3 signBoard = shopPlan::doorSign.position + Vec3(0, 1.2f, 0);
// From the origin of each.
constexpr Vec3 onShelf{-0.25f, 1.25f, -0.55f};
constexpr Vec3 onCounter{0.75f, 0.95f, 0};
constexpr Vec3 onComputer{0, 1.15f, 0};

Whereabouts fixed(Vec3 place) {
    return [place] { return place; };
}

// Worked out anew at each call, so the pointer keeps up with things that move, such as the bicycle
// or the crate. The object is held by reference and must outlive the pointer.
Whereabouts on(Object& object, Vec3 point) {
    return [&object, point] { return object.toWorld(point); };
}

/// Nobody needs the way to the bin, or to the rack, with empty hands.
Whereabouts whileCarrying(Whereabouts place) {
    return [place = std::move(place)] { return GameEvents::isHoldingItem ? place() : Place(); };
}

/// Before the truck has come, the pavement where it unloads.
Place boxToFetch() {
    if (GameEvents::isHoldingItem)
        return std::nullopt;
    // Falls back to a point 0.4 above the second drop point, so with empty hands there is always a
    // place to show.
    return places::nearestParcel().value_or(townPlan::dropPoints[1] + worldUp * 0.4f);
}

Place shelfToUse() {
    // The choice of shelf depends on the load and is made at each call; without a fitting shelf
    // the place is empty.
    const ItemSheft* shelf = places::shelfForLoad();
    return shelf ? shelf->object().toWorld(onShelf) : Place();
}

Place tagToPrice() {
    // Takes the first shelf in the shop's order that has a tag to point at, not the nearest one.
    for (const Ref<ItemSheft>& shelf : ShopController::Instace->Shelfs)
        if (const Place tag = places::priceTagOn(*shelf))
            return tag;
    return std::nullopt;
}

void addTargets(const Classroom& room, const Panel& screen) {
    TutorialProps& props = room.props;
    // One target serves two tasks. While `ArrowChangeItem` is shown it leads to a price tag,
    // otherwise to the shelf for the load.
    const auto shelfOrTag = [&props] { return props.ArrowChangeItem->isShown() ? tagToPrice() : shelfToUse(); };
    Object& bicycle = *props.VehicleEnterExit->bicycle;
    // `Classroom::leadsTo` looks targets up here by `TutorialProps::Target`, so the order has to
    // match that enumeration. A new target goes in at the place of its enumerator.
    props.indicator = {
        addIndicatorTarget(screen, "ToBox", Icon::Box, boxToFetch),
        addIndicatorTarget(screen, "ToShelf", Icon::Shelve, shelfOrTag),
        addIndicatorTarget(screen, "ToBin", Icon::Bin, whileCarrying(fixed(binMouth))),
        addIndicatorTarget(screen, "ToDoorSign", Icon::Storefront, fixed(signBoard)),
        addIndicatorTarget(screen, "ToCounter", Icon::Receipt, on(props.CashCounterView->object(), onCounter)),
        addIndicatorTarget(screen, "ToWarehouse", Icon::Warehouse, on(props.ComputerView->object(), onComputer)),
        addIndicatorTarget(screen, "ToCrate", Icon::Basket, on(props.emptyBox_Pick->object(), {0, 0.1f, 0})),
        addIndicatorTarget(screen, "ToBicycle", Icon::Bicycle, whileCarrying(on(bicycle, {0, 0.5f, 0}))),
    };
}

/// For where the lessons themselves name no target, and for a player who has strayed.
void addDetours(const Classroom& room, const Panel& screen) {
    const TutorialProps& props = room.props;
    // Detours stay out of `props.indicator`, so the lessons cannot reach them by index; the
    // prompter alone enables and disables them as the condition changes.
    const auto leadWhile = [&](std::string name, Icon icon, Whereabouts place, Prompter::Condition holds) {
        Object& target = addIndicatorTarget(screen, std::move(name), icon, std::move(place)).object();
        room.prompter.follow(std::move(holds), target,
                             [](Object& object, bool on) { object.get<IndicatorTarget>().setEnabled(on); });
    };
    const auto dropped = [&props] { return places::droppedLoad(props); };
    // Copies the room, since the prompter keeps the condition and `buildTutorial` holds its
    // `Classroom` only as a local. The copy is cheap: it is a handful of references.
    leadWhile("ToDroppedLoad", Icon::Grab, dropped, [room] {
        return room.leadsTo(Target::Shelf) || room.leadsTo(Target::Bin) || room.leadsTo(Target::Bicycle) ||
               room.props.ArrowOpenCrate->isShown();
    });

    const auto isOrdering = [&props] { return props.AddCartArrow->isShown() || props.BuyProductArrowArrow->isShown(); };
    // `ShopCounterArrow` is made later, in `addArrows`. The condition therefore goes through the
    // tutor and looks the arrow up when it runs.
    leadWhile("ToComputer", Icon::Computer, on(room.tutor.ShopComputerView->object(), onComputer),
              [&tutor = room.tutor, isOrdering] { return tutor.ShopCounterArrow->isShown() || isOrdering(); });

    const VehicleEnterExit& spot = *props.VehicleEnterExit;
    // Unlike the lesson's own bicycle target, this one does not ask for a load in the hands.
    leadWhile("ToSaddle", Icon::Bicycle, on(*spot.bicycle, {0, 0.5f, 0}),
              [&spot] { return spot.isSit && !tutorialDone(); });
}

/// After the lessons, only a pin in the world shows the crate of an order, and nothing the boxes that the truck has
/// left on the pavement, where the stick or a card may hide them.
void addMarkersAfterLessons(const Classroom& room, const Panel& screen) {
    const VehicleEnterExit& spot = *room.props.VehicleEnterExit;
    // All three must hold: the lessons are done, the hands are empty and the player is off the
    // bicycle. Both markers below build on it.
    const auto onFoot = [&spot] { return tutorialDone() && !GameEvents::isHoldingItem && !spot.onBike; };
    const auto parcel = [onFoot] { return onFoot() ? places::nearestDelivery() : Place(); };
    // Enabled once and for all, as no lesson or condition switches it; the empty place hides it.
    addIndicatorTarget(screen, "ToParcel", Icon::Box, parcel).setEnabled(true);

    const DliveryController& delivery = room.scene.delivery;
    const auto crate = [onFoot, &delivery] {
        return onFoot() && delivery.DeliveryCreateArrow->isShown() ? delivery.BoxForDelivery->object().position()
                                                                   : Place();
    };
    addIndicatorTarget(screen, "ToOrderCrate", Icon::Basket, crate).setEnabled(true);
}

void addArrows(const Classroom& room) {
    TutorialProps& props = room.props;
    TutorailMadeBykelm& tutor = room.tutor;
    // Uses the bare parcel, without the fallback of `boxToFetch`: before a parcel lies there, the
    // indicator leads to the pavement but the arrow has nothing to hang over.
    props.ArrowCrate = addWorldArrow("ArrowCrate", places::nearestParcel, 0.45f);
    props.ArrowDusbin = addWorldArrow("ArrowDusbin", fixed(binMouth), 0.45f, 0.8f);
    props.ShopOpenArrow = addWorldArrow("ShopOpenArrow", fixed(signBoard), 0.42f, 0.8f);
    props.CashCounterArrow = addWorldArrow("CashCounterArrow", on(props.CashCounterView->object(), onCounter), 0.7f);
    props.ComputerArrow = addWorldArrow("ComputerArrow", on(props.ComputerView->object(), onComputer), 0.5f, 1.4f);
    props.PickProductArrow = addWorldArrow("PickProductArrow", shelfToUse, 0.25f, 0.8f);
    tutor.ShopCounterArrow = addWorldArrow("ShopCounterArrow", on(tutor.ShopComputerView->object(), onComputer), 0.5f);

    // The index ties each tag arrow to the shelf with the same number. Both shelf arrows share
    // `shelfToUse` instead, so they point at the same shelf. The shelves are looked up when a tag
    // is asked for, and then there must be at least two.
    for (int i = 0; i < 2; ++i) {
        const auto tag = [i] { return places::priceTagOn(*ShopController::Instace->Shelfs.at(i)); };
        tutor.ArrowShelf.emplace_back(addWorldArrow("ArrowShelf", shelfToUse, 0.25f, 0.8f));
        tutor.ArrowPriceTag.emplace_back(addWorldArrow("ArrowPriceTag", tag, 0.2f, 0.7f));
    }

    tutor.ShopCheckInpartical =
        world().add("ShopCheckInpartical", poseAt(props.CashCounterView->PlayerDes->position()));
    tutor.ShopCheckInpartical->hide();
    // The glow has a switch of its own besides its parent's: it follows `CashCounterArrow`,
    // whoever shows or hides that.
    Object& glow = addGlowingZone(*tutor.ShopCheckInpartical, {1, 1});
    glow.hide();
    room.prompter.showWhile(glow, [&props] { return props.CashCounterArrow->isShown(); });
}

} // namespace

void addWayfinding(const Classroom& room) {
    // Behind the display's controls, and hidden with them at a station.
    const Screen canvas("OffScreenIndicator", theme::order::hud - 1, room.scene.manager.MainCanvas.get());
    room.scene.registry.offScreenIndicator = canvas;
    const Panel screen = canvas.group("Targets");
    screen->coversScreen = true;
    addTargets(room, screen);
    addDetours(room, screen);
    addMarkersAfterLessons(room, screen);
    // `addDetours` has already put conditions on these arrows, which works because it only
    // captured the props and the tutor that hold them.
    addArrows(room);
}

} // namespace pantry
