#include "content/models/Checkout.h"
#include "content/scenes/Gameplay.h"
#include "content/screens/TradeScreens.h"
#include "content/screens/Wiring.h"
#include "engine/input/Keys.h"
#include "game/checkout/PaymentHandler.h"
#include "game/hud/GameplayUI.h"

namespace pantry {

void buildCounterScreen(Gameplay& scene, PaymentHandler& payment, Object& counterCamera) {
    using theme::margin;
    const Screen screen("CounterScreen", theme::order::stations, &counterCamera);

    const Panel bill = screen.pill().named("Bill").padding(14, 5).gap(8).at(anchors::bottomLeft, {margin, -margin});
    bill.icon(Icon::Receipt, 22, theme::gold);
    bill.label("Total", theme::body, theme::white);
    payment.txt_PayableAmmount = bill.label("0.00$", 24, theme::gold);

    const Panel advice = screen.pill().named("Advice").padding(12, 6).at(anchors::bottomRight, {-margin, -margin});
    advice.icon(Icon::Hand, 20, theme::white);
    advice.label("Tap the goods, then the card or cash", 13, theme::white);
    payment.CardExtraText = advice;

    scene.hud.CounterLeave = screen.button("Leave", Icon::Exit, theme::red, SoundClips::Back)
                                 .named("CounterLeave")
                                 .at(anchors::bottomRight, {-margin, -margin - 40})
                                 .key(keys::escape)
                                 .appears()
                                 .hidden();
    buildKeypad(screen, payment);
    buildChangePanel(screen, payment);
    payment.Card_Panel->add<Visibility>().shown = {advice.object(), &Object::hide};
}

void buildTillDisplays(PaymentHandler& payment, Object& counter) {
    const auto justAbove = [](Pose face) {
        face.position += face.rotation * Vec3(0, 0, -0.004f);
        return face;
    };
    const Panel till = worldPanel(counter, "TillScreen", {120, 66}, 0.003f, justAbove(models::checkout::tillScreen));
    till.flow(Flow::Column).label("TOTAL", 14, theme::cream);
    const Label total = till.label("0.00$", 32, theme::gold);
    till.object().add<Echo>(payment.txt_PayableAmmount, total);

    Pose readout = justAbove(models::checkout::cardMachine);
    readout.position += readout.rotation * Vec3(0, 0.07f, 0);
    payment.txt_GiveCardAmmount = worldPanel(counter, "CardMachineScreen", {66, 34}, 0.002f, readout).label("", 22);
}

} // namespace pantry
