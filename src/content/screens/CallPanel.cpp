#include "content/screens/DeliveryScreens.h"
#include "content/sounds/Jingle.h"
#include "content/sounds/Sounds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Motion.h"
#include "game/delivery/DliveryController.h"

namespace pantry {

void addCallPanel(DliveryController& delivery, const Panel& canvas) {
    const Dialog card = canvas.dialog("DeliveryCall", "Incoming call", 280);
    card.widget().offset.y = -24; // Leaves room for the information below.
    delivery.DliveryCall_Panel = card;
    addJingle(card.object(), sounds::phoneRing()).loop = true;

    const Panel halo = card.plate({78, 78}, theme::faded(theme::green, 0.16f), 39);
    halo.plate({66, 66}, theme::faded(theme::green, 0.25f), 33);
    halo.badge(Icon::Phone, 54, theme::green).named("CallImage").object().add<Shake>();
    card.label("Home delivery", 22, theme::teal);
    card.paragraph("A neighbour would like some groceries brought round.");

    const Panel choices = card.row().wide();
    choices.button("Decline", Icon::HangUp, theme::red, SoundClips::Back)
        .named("DeclineBtn")
        .grow()
        .bind(delivery, &DliveryController::NoDelivery)
        .bind(delivery, &DliveryController::NodeliveyAd);
    choices.button("Accept", Icon::Phone).named("AcceptBtn").grow().bind(delivery, &DliveryController::OnCallAccept);
    // It rings a moment before it can be answered: a tap meant for the till must not accept an order unseen.
    choices.object().add<TakesTapsLate>();
}

} // namespace pantry
