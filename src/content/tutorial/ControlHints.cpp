/*
 * Hangs hints on the buttons, the slider and the stick, and works them in two ways. Some are given
 * to the prompter with a condition and come and go by themselves. Others are stored in the room's
 * TutorialProps for a lesson to show, and go away on a press, an event or a condition set here.
 * The controls are looked up straight away, so the HUD, the store and the delivery screens must
 * exist first.
 */
#include "content/scenes/Gameplay.h"
#include "content/tutorial/Pointers.h"
#include "content/tutorial/Tutorial.h"
#include "game/delivery/DliveryController.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/OnScreenView.h"
#include "game/state/GameManager.h"
#include "game/state/SaveSystem.h"
#include "game/store/UIManager.h"
#include "game/tutorial/Places.h"

// The pointers that sit on controls, and what takes each away again.
namespace pantry {
namespace {

using Target = TutorialProps::Target;

/// Points at a button for as long as it is the thing to press.
void hintWhile(const Classroom& room, const Ref<Button>& button, Prompter::Condition holds, Vec2 side = anchors::left) {
    // The prompter keeps the condition, so whatever it refers to must live as long as the hint
    // does.
    room.prompter.showWhile(addPressHint(button->object(), "Hint", side).object(), std::move(holds));
}

/// For a button that the look ray points at by itself.
void addRimToOwnArrow(const Classroom& room, Object& button) {
    // The button needs an Image, whose radius sets that of the rim, and a child called "Arrow".
    // The rim starts hidden and then simply copies whether the arrow is shown.
    room.prompter.showWhile(addRim(Holder(button), button.get<Image>().radius + 3).hidden().object(),
                            [&arrow = button.child("Arrow")] { return arrow.isShown(); });
}

/// A pointer that a lesson shows, and that a press on its button hides.
Panel pointAt(const Ref<Button>& button, std::string name, Vec2 side = anchors::top) {
    const Panel pointer = addPressHint(button->object(), std::move(name), side);
    // The press only hides the pointer. It is not given to the prompter, so the caller must keep
    // the returned panel where a lesson can reach it.
    Piece<Button>(button->object()).hides(pointer);
    return pointer;
}

void addCaption(const Panel& hint, std::string words, Vec2 offset) {
    hint.pill().padding(10, 4).at(anchors::centre, offset).label(std::move(words), 14, theme::white);
}

void addLookAndMove(const Classroom& room) {
    // The look hint belongs to no button, so it gets a screen of its own, one step above the HUD's
    // order.
    const Screen screen("GestureHints", theme::order::hud + 1, room.scene.manager.MainCanvas.get());
    const Panel look = addDragHint(screen, "LookArrow_Obj", {110, -26}).at({0.6f, 0.47f}, anchors::centre, {});
    addCaption(look, "Drag to look", {62, -62});
    room.props.LookArrow_Obj = look;

    // Sits on the base of the movement control, so it goes wherever that is placed.
    const Panel move = addDragHint(Holder(room.scene.hud.MovementRegion->child("Base")), "MoveArrow_Obj", {52, 0});
    addCaption(move, "Push right to walk", {14, -64});
    room.props.MoveArrow_Obj = move;
}

/// Each button appears once the crosshair is on its target.
void addActionHints(const Classroom& room) {
    const GameplayUI& hud = room.scene.hud;
    TutorialProps& props = room.props;
    // Makes a condition for one target. The room is copied into it, because the condition is still
    // asked long after this function has returned.
    const auto leadingTo = [room](Target target) { return [room, target] { return room.leadsTo(target); }; };

    // Two cases share this hint: something outside is wanted, or a load has been dropped and must
    // be picked up again.
    hintWhile(room, hud.btn_Pick, [room] { return room.isWantedOutside() || places::droppedLoad(room.props); });
    // The open button carries two pointers: this one is left to the lesson, while the one below
    // follows the way to the shelf.
    props.ArrowOpenCrate = addPressHint(hud.btn_Open->object(), "ArrowOpenCrate", anchors::left);
    hintWhile(room, hud.btn_Open, leadingTo(Target::Shelf));
    hintWhile(room, hud.btn_Place, leadingTo(Target::Shelf));
    hintWhile(room, hud.btn_DoorOpenClose, leadingTo(Target::DoorSign));
    addRimToOwnArrow(room, hud.btn_Throw->object());
    addRimToOwnArrow(room, hud.btn_PlacedBox->object());
    hintWhile(room, props.CashCounterView->btn, leadingTo(Target::Counter));
    hintWhile(room, props.ComputerView->btn, leadingTo(Target::WarehouseComputer));
    // Watches the scene's own marker for the shop computer instead of asking the room where it
    // leads.
    hintWhile(room, room.tutor.ShopComputerView->btn,
              [&target = room.scene.named("ToComputer").get<IndicatorTarget>()] { return target.isEnabled(); });
}

void addPriceHints(const Classroom& room) {
    const GameplayUI& hud = room.scene.hud;
    TutorialProps& props = room.props;
    const Slider& slider = *hud.slider_priceUpdator;
    const auto isOpen = [&hud] { return hud.PriceSet_Panel->isShown(); };

    props.ArrowChangeItem = addPressHint(hud.btn_PriceChange->object(), "ArrowChangeItem", anchors::left);
    // Opening the panel is what counts, not the press, so the arrow goes however the panel came to
    // be open.
    room.prompter.dismissWhen(*props.ArrowChangeItem, isOpen);

    const Panel track(slider.object());
    props.ChangeItemPriceArrow = addRim(track, 20).named("ChangeItemPriceArrow").hidden();
    // Any move off the low end takes the rim away, so the slider must start at 0 for the rim to be
    // seen.
    room.prompter.dismissWhen(*props.ChangeItemPriceArrow, [&slider] { return slider.share() > 0; });
    props.ChangeItemSliderArrow = addDragHint(track, "ChangeItemSliderArrow", {64, 0}).at(anchors::left, {14, 0});
    props.changePriceOKArrow = pointAt(hud.btn_UpdatePrice, "changePriceOKArrow", anchors::right);

    // The panel opens by itself after the second box, and "OK" closes it.
    hintWhile(
        room, hud.btn_UpdatePrice, [room] { return room.leadsTo(Target::Bin) || room.isWantedOutside(); },
        anchors::right);
    const Panel close = addPressHint(*hud.PriceSet_Panel->findBelow("Close"), "ClosechangePriceArrow", anchors::left);
    // The same test turned round: this pointer goes once the panel is closed, whether by "Close"
    // or by "OK".
    room.prompter.dismissWhen(close.object(), std::not_fn(isOpen));
}

void addStoreHints(const Classroom& room) {
    TutorialProps& props = room.props;
    UIManager& store = room.scene.named("Store").get<UIManager>();
    // The lesson always buys flour, so the pointer is tied to that one card by name.
    props.AddCartArrow = pointAt(room.scene.named("Card Flour").child("AddToCart").get<Button>(), "AddCartArrow");
    // Moves only the pointer inside the hint and leaves the hint itself where it was.
    props.AddCartArrow->child("Pointer").get<Widget>().offset.x = 44; // Beside the picture.
    props.BuyProductArrowArrow = addPressHint(store.buyButton->object(), "BuyProductArrowArrow", anchors::bottom);
    // Hidden by the purchase and not by the press, so a press that buys nothing leaves the pointer
    // in place.
    store.purchased.listen(*props.BuyProductArrowArrow, &Object::hide);

    const auto isWantedOutside = [room] { return room.isWantedOutside(); };
    hintWhile(room, room.scene.hud.btn_Leave, isWantedOutside, anchors::left);
    hintWhile(room, room.scene.hud.CounterLeave, isWantedOutside, anchors::top);
    // A second pointer on the counter's leave button, for the lesson to show. The hint above it
    // follows its own condition and is not affected by this one.
    props.CloseCashCounterArrow = pointAt(room.scene.hud.CounterLeave, "CloseCashCounterArrow");
}

void addDeliveryHints(const Classroom& room) {
    DliveryController& delivery = room.scene.delivery;
    TutorialProps& props = room.props;
    props.CallArrow = addPressHint(room.scene.named("AcceptBtn"), "CallArrow", anchors::right);
    // Not bound to the button, so that it also goes if the order was taken before it showed.
    room.prompter.dismissWhen(*props.CallArrow, [&delivery] { return delivery.isOrderPlaced; });
    hintWhile(
        room, room.scene.named("StartOrder").get<Button>(), [room] { return room.leadsTo(Target::Crate); },
        anchors::right);
    // Needs no room, as it only asks whether the tutorial is over.
    hintWhile(room, room.scene.named("MoreTime").get<Button>(), [] { return !tutorialDone(); }, anchors::right);
    // This arrow is not made here: it must already be in the props, or there is nothing to
    // dismiss.
    room.prompter.dismissWhen(*props.PickProductArrow, [&delivery] { return delivery.isPickedOrder; });
    // The take buttons follow the arrow above, so picking up the order clears their hints as well.
    for (const Ref<Object>& take : delivery.btn_getItem)
        hintWhile(room, take->get<Button>(), [&props] { return props.PickProductArrow->isShown(); }, anchors::left);
    hintWhile(room, room.scene.hud.btn_Enter, [] { return !tutorialDone(); });
}

} // namespace

// To be called once for a scene, since a second call would hang a second set of hints on the same
// buttons.
void addControlHints(const Classroom& room) {
    addLookAndMove(room);
    addActionHints(room);
    addPriceHints(room);
    addStoreHints(room);
    addDeliveryHints(room);
}

} // namespace pantry
