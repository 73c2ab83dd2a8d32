/*
 * Builds the card that follows an order from acceptance to its end, and the buttons that take
 * products for it. The widgets go into fields and lists of DliveryController, where one index
 * means the same line in each list. Events do the showing and hiding: the order's start and end, a
 * house's arrival and departure, and the riding controls coming and going. Those controls must
 * exist before addOrderCard runs, as it attaches to them.
 */
#include "content/scenes/Gameplay.h"
#include "content/screens/DeliveryScreens.h"
#include "content/screens/Hud.h"
#include "content/screens/Wiring.h"
#include "game/delivery/DeliverOrder.h"
#include "game/delivery/DliveryController.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/BoxHandler.h"
#include "game/state/GameReferance.h"

namespace pantry {
namespace {

constexpr float orderWidth = 172;

// Tests the latest stage first, and the first match wins. On the bike the crate no longer matters;
// on foot with the crate in hand and the order not yet picked, the first three tests fail and the
// answer is "Fill the crate".
const char* nextStep(const DliveryController& delivery) {
    const VehicleEnterExit& spot = *GameReferance::instance->vehicleEnterExit;
    if (spot.onBike)
        return "Follow the route";
    if (spot.isSit)
        return "Ride off!";
    if (!delivery.BoxForDelivery->isPickup)
        return "Get the crate";
    return delivery.isPickedOrder ? "Load the bike" : "Fill the crate";
}

// Each call adds exactly one entry to each of the four lists, which keeps their indices in step.
void addLine(DliveryController& delivery, const Panel& list) {
    const Panel line = list.tile().flow(Flow::Row).wide().height(25).padding(4, 0).gap(2).hidden();
    delivery.Orders.push_back(line);
    delivery.img_Order.push_back(line.picture(nullptr, 23));
    delivery.txt_OrderName.push_back(line.label("", 13).grow().align(anchors::left));
    line.label("×", theme::small, theme::muted);
    delivery.txt_OrderQuantity.push_back(line.label("", theme::body));
    line.badge(Icon::Check, 18, theme::green).named("Taken").hidden().appears();
}

void addCancelButton(Gameplay& scene, const Destinations& houses, const Panel& parent) {
    DliveryController& delivery = scene.delivery;
    // A slim pill inside a button of full height: it must not shout while the player is busy.
    const Piece<Button> cancel = parent.tileButton("CancelOrder", colors::clear).padding(0, 0);
    delivery.Cancelbtton = cancel.hidden().bind(delivery, &DliveryController::OnOrderButton);
    const Panel face = cancel.pill().height(30).padding(3, 0);
    face.badge(Icon::Close, 22, theme::red);
    Text& words = *face.label("Cancel", 13, theme::white);
    face.child("End").size(3, 1);

    // The button is reused from order to order. Without this reset, one that had come to read "End
    // trip" would still say so at the start of the next order.
    delivery.orderEnded.listen(words, [cancel, &words] {
        cancel->hide();
        words.text = "Cancel";
    });
    // A rider who is stuck can always give up, even if a queue kept the countdown from starting.
    scene.hud.CycleControl->add<Visibility>().shown = {cancel.object(), &Object::show};
    // Only the words change after the hand-over; a press still goes to OnOrderButton.
    for (const Ref<DeliverOrder>& house : houses)
        house->departed.listen(words, [&words] { words.text = "End trip"; });
}

/// On the road the card drops its lines, which are all ticked, and moves into the place of the character buttons.
/// On foot the cancel button keeps to the left, away from the thumb.
void clearTheRidersView(Gameplay& scene, const Panel& whole, const Panel& lines) {
    Widget& slot = scene.named("OrderSlot").get<Widget>();
    // The slot's offset at build time is kept as its home, so leaving the bike restores it
    // exactly. Anything that moves the slot for good must do so before this line.
    const auto arrange = [&slot, whole, lines, home = slot.offset.x](bool isRiding) {
        slot.offset.x = isRiding ? -theme::margin : home;
        whole.align(isRiding ? anchors::right : anchors::left);
        lines.object().setShown(!isRiding);
    };
    auto& riding = scene.hud.CycleControl->add<Visibility>();
    riding.shown = {lines.object(), [arrange] { arrange(true); }};
    riding.hidden = {lines.object(), [arrange] { arrange(false); }};
}

/// Repeats the countdown on a chip that is there only while it counts.
void addCounterCountdown(Gameplay& scene) {
    const Panel counter(scene.named("CounterScreen"));
    const Panel chip =
        counter.pill().named("OrderCountdown").at(anchors::topLeft, {theme::margin, hudPlan::topBarHeight});
    chip.hidden().icon(Icon::Bicycle, 20, theme::white);
    // Copies the card's own countdown every frame, so the two can't differ, and an empty text
    // hides the chip. The updater sits on the counter screen, so its work doesn't depend on the
    // chip being shown.
    counter.object().add<EveryFrame>(
        [chip, copy = chip.label("", theme::large, theme::gold), &countdown = *scene.delivery.WarningText] {
            copy->text = countdown.text;
            chip->setShown(!countdown.text.empty());
        });
}

} // namespace

void addOrderCard(Gameplay& scene, const Destinations& houses) {
    DliveryController& delivery = scene.delivery;
    const Panel whole =
        Holder(scene.named("OrderSlot")).column(-4).width(orderWidth).align(anchors::left).hidden().appears({30, 0});
    delivery.orderAccepted.listen(whole.object(), &Object::show);
    delivery.orderEnded.listen(whole.object(), &Object::hide);

    // A cancel in the middle of the hand-over would leave the game standing still behind the receipt.
    for (const Ref<DeliverOrder>& house : houses) {
        house->arrived.listen(whole.object(), &Object::hide);
        house->departed.listen(whole.object(), &Object::show);
    }

    const Panel card = whole.tile(theme::glass).named("OrderCard").wide().padding(3, 3).gap(2);
    const Panel heading = card.row(4).wide().height(20).padding(3, 0);
    heading.icon(Icon::Bicycle, 18, theme::white);
    keepWritten(*heading.label("", 13, theme::white).grow().align(anchors::left),
                [&delivery] { return nextStep(delivery); });
    delivery.WarningText = heading.label("", theme::body, theme::gold).named("Countdown");

    // Two nested columns keep two decisions apart. Riding hides and shows the outer one, while the
    // inner one is handed over as OrderPanel. Getting off the bike therefore doesn't reveal a list
    // that was hidden for another reason.
    const Panel lines = card.column().wide();
    const Panel list = lines.column(2).named("OrderPanel").wide().hidden();
    delivery.OrderPanel = list;
    for (int i = 0; i < orderLines; ++i)
        addLine(delivery, list);
    // The countdown chip borrows the text behind WarningText, so addCounterCountdown must come
    // after that field is set above.
    clearTheRidersView(scene, whole, lines);
    addCancelButton(scene, houses, whole);
    addCounterCountdown(scene);
}

// Turns plain action buttons into product buttons: the icon is cleared to make room for a picture,
// and the label becomes the product's name. The index is captured by value and matches the three
// lists, so TakeItem1 calls GetItems(1) and shows entry 1 of each.
void addTakeButtons(Gameplay& scene) {
    DliveryController& delivery = scene.delivery;
    for (int i = 0; i < orderLines; ++i) {
        const Piece<Button> take =
            addActionButton(scene, "Take", Icon::Basket, theme::orange, SoundClips::Product_Place);
        take.named(fmt::format("TakeItem{}", i)).bind(delivery, [&delivery, i] { delivery.GetItems(i); });
        take.badge(Icon::Plus, 20, theme::green).at(anchors::topLeft, {3, 3});

        const Piece<Image> picture(take.object().child("Icon"));
        picture.size(40, 40)->icon = Icon::None;
        const Label name = Label(take.object().child("Label")).wide();
        name->size = 13;
        delivery.btn_getItem.push_back(take);
        delivery.Image_getItem.push_back(picture);
        delivery.txt_getItem.push_back(name);
    }
}

} // namespace pantry
