#include "content/models/Checkout.h"
#include "content/scenes/Gameplay.h"
#include "content/screens/Hud.h"
#include "content/screens/TradeScreens.h"
#include "content/screens/Wiring.h"
#include "engine/input/Keys.h"
#include "game/checkout/PaymentHandler.h"
#include "game/hud/BannerRoom.h"
#include "game/hud/GameplayUI.h"

namespace pantry {

void buildCounterScreen(Gameplay& scene, PaymentHandler& payment, Object& counterCamera) {
    using theme::margin;
    const Screen screen("CounterScreen", theme::order::stations, &counterCamera);

    // A banner ad takes the level's corner: any lower, and the level would cover the shopper's face.
    const Panel level = screen.child("CounterLevelSlot").size(hud::sideWidth, 40).at(anchors::topLeft, hud::bannerOffset);
    Object& banner = screen.object().addChild("Banner");
    screen.object().add<BannerRoom>().spacer = banner;
    auto& bannerWatch = banner.add<Visibility>();
    bannerWatch.shown = {level.object(), &Object::hide};
    bannerWatch.hidden = {level.object(), &Object::show};

    // Both keep to the corners that the HUD's messages leave free.
    constexpr float cornerWidth = 112;
    const Panel bill = screen.tile(theme::glass).named("Bill").width(cornerWidth).gap(0).padding(6, 3);
    bill.at(anchors::bottomLeft, {margin, -margin}).label(glyph(Icon::Receipt) + " Total", 13, theme::white);
    payment.txt_PayableAmmount = bill.label("0.00$", 24, theme::gold);

    const Panel advice = screen.tile(theme::glass).named("Advice").width(cornerWidth).padding(5, 4);
    advice.at(anchors::bottomRight, {-margin, -margin - theme::touch - 4});
    advice.paragraph("Tap the goods, then the card or the cash", theme::small, theme::white);
    payment.CardExtraText = advice;

    scene.hud.CounterLeave = screen.button("Leave", Icon::Exit, theme::red, SoundClips::Back)
                                 .named("CounterLeave")
                                 .width(cornerWidth)
                                 .at(anchors::bottomRight, {-margin, -margin})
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
