/*
 * Builds the dialogs that tell the player how deliveries stand: a last warning, a cancellation, a
 * trip cut short, a finished order and the news that deliveries are open. Each function builds one
 * dialog and wires its buttons, and addOrderNotices stores the results in the controller and the
 * heads-up display, which can then open them. Buttons that merely dismiss a dialog hide it
 * themselves. "Give up" and "End trip" don't, and leave that to orderEnded.
 */
#include "content/scenes/Gameplay.h"
#include "content/screens/DeliveryScreens.h"
#include "content/sounds/Jingle.h"
#include "content/sounds/Sounds.h"
#include "engine/input/Keys.h"
#include "engine/ui/Motion.h"
#include "game/delivery/DliveryController.h"
#include "game/hud/GameplayUI.h"

namespace pantry {
namespace {

Dialog addWarning(DliveryController& delivery, const Panel& canvas) {
    const Dialog card = canvas.dialog("OrderWarning", "Time's up!", 310);
    addJingle(card.object(), sounds::counterBell());
    card.badge(Icon::Timer, 62, theme::orange).object().add<Shake>();
    card.paragraph("Your customer is getting impatient, but will wait once more.");
    const Panel choices = card.row().wide();
    choices.button("Give up", Icon::Close, theme::red, SoundClips::Back)
        .named("GiveUp")
        .grow()
        .bind(delivery, &DliveryController::DeleteAllOrders);
    // The label is made from the controller's own constant, so a changed waiting time shows here
    // by itself. The order goes on after this choice, so the button has to hide the card without
    // waiting for orderEnded.
    choices.button(fmt::format("+{} seconds", DliveryController::secondsToSetOut), Icon::Timer)
        .named("MoreTime")
        .grow()
        .bind(delivery, &DliveryController::DeliverConfirm)
        .hides(card);
    // This is what closes the warning after "Give up", and also when the order ends in some other
    // way while it is open.
    delivery.orderEnded.listen(card.root().object(), &Object::hide);
    return card;
}

Dialog addCancelled(const Panel& canvas) {
    const Dialog card = canvas.dialog("OrderCancelled", "Order cancelled", 280);
    card.badge(Icon::Frown, 62, theme::red);
    card.paragraph("The customer couldn't wait any longer. There will be other calls.");
    card.button("OK", Icon::Check, theme::blue).width(140).hides(card);
    return card;
}

Dialog addCompleted(DliveryController& delivery, const Panel& canvas) {
    const Dialog card = canvas.dialog("OrderCompleted", "Order delivered!", 280);
    addJingle(card.object(), sounds::levelUp());
    card.badge(Icon::ThumbUp, 62, theme::green);
    card.paragraph("Another happy customer! Follow the arrow back to your bay.");
    // Nothing else here closes this dialog, so the button must both hide it and call GobacktoShop.
    card.button("Back to the shop", Icon::Storefront)
        .named("BackToShop")
        .hides(card)
        .bind(delivery, &DliveryController::GobacktoShop);
    return card;
}

/// A ride home cut short puts the bicycle back in its bay at once, so a stray tap must not do it.
Dialog addEndTrip(DliveryController& delivery, const Panel& canvas) {
    const Dialog card = canvas.dialog("EndTrip", "End the trip?", 290);
    card.badge(Icon::Storefront, 62, theme::orange);
    card.paragraph("You will be back at your shop at once, with the bicycle in its bay. You have been paid already.");
    const Panel choices = card.row().wide();
    // Escape belongs to the harmless choice, so pressing it out of habit leaves the trip as it
    // was.
    choices.button("Keep riding", Icon::Bicycle, theme::blue, SoundClips::Back)
        .named("KeepRiding")
        .grow()
        .key(keys::escape)
        .hides(card);
    // Doesn't hide the dialog itself; the listener below does so once the order has ended.
    choices.button("End trip", Icon::Check).named("ConfirmEndTrip").grow().bind(delivery, &DliveryController::endTrip);
    delivery.orderEnded.listen(card.root().object(), &Object::hide);
    return card;
}

Dialog addNews(const Panel& canvas) {
    const Dialog card = canvas.dialog("DeliveryNews", "Deliveries unlocked!", 300);
    addJingle(card.object(), sounds::levelUp());
    card.badge(Icon::Bicycle, 68, theme::orange);
    card.label("Earn a fee on every trip", 20, theme::gain);
    card.paragraph("Neighbours can now phone in their orders. Fill the crate and take it round by bicycle.");
    card.button("Great!", Icon::Check).width(140).hides(card);
    return card;
}

} // namespace

void addOrderNotices(Gameplay& scene, const Panel& canvas) {
    scene.delivery.WarningPanel = addWarning(scene.delivery, canvas);
    scene.delivery.CanceledPanel = addCancelled(canvas);
    scene.delivery.EndTripPanel = addEndTrip(scene.delivery, canvas);
    scene.delivery.DeliveryActivePanel = addNews(canvas);
    scene.hud.OrderCompleted_Panel = addCompleted(scene.delivery, canvas);
}

} // namespace pantry
