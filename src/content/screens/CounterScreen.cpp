/*
 * Builds what the cashier sees while serving: the bill, a line of advice, the way out and the
 * payment panels, and also the small displays on the till and the card machine. The labels go to
 * `PaymentHandler`, which is how amounts reach the screen, while the advice is worked out afresh
 * each frame from the state of the checkout. `buildTillDisplays` reads the total's label that
 * `buildCounterScreen` makes, so it has to run second.
 */
#include "content/models/Checkout.h"
#include "content/scenes/Gameplay.h"
#include "content/screens/Hud.h"
#include "content/screens/TradeScreens.h"
#include "content/screens/Wiring.h"
#include "engine/input/Keys.h"
#include "game/checkout/CashCounter.h"
#include "game/checkout/CustomerBuyProduct.h"
#include "game/checkout/PaymentHandler.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerSpawner.h"
#include "game/delivery/DliveryController.h"
#include "game/hud/BannerRoom.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/ShopOpenClose.h"
#include "game/state/SaveSystem.h"

namespace pantry {
namespace {

// Shared by the bill, the note and the leave button, so that the things in the two lower corners
// match.
constexpr float cornerWidth = 112;

/// What the cashier should do now. Empty while there is nothing, and while a lesson does the serving.
std::string nextStep() {
    // The missing counter is tested first, because everything after it goes through `instance`.
    if (!CashCounter::instance || CashCounter::instance->isTakingPayment() || !tutorialDone())
        return {};
    const CustomerBuyProduct& checkout = *CashCounter::instance->customerDealing;
    if (!checkout.isReaced) {
        // With shoppers still in the queue there is nothing to do but wait, so neither hint below
        // applies. An order to pack comes before the reminder that the shop is closed.
        if (!CustomerSpawner::instance->waitingCustomer.empty())
            return {};
        if (DliveryController::Instance->isOrderPlaced)
            return "Leave to pack the order";
        return ShopOpenClose::isOpen ? "" : "Your shop\nis closed";
    }

    const Customer& shopper = *checkout.customer;
    if (shopper.isCustomerDeal)
        return {};
    if (shopper.Cash->isShown())
        return "Tap the cash to take it";
    // Unlike the cash, the card may be missing, so it is tested before it is asked whether it is
    // shown.
    if (shopper.CreditCard && shopper.CreditCard->isShown())
        return "Tap the card to take it";
    // The size is made signed before subtracting, so a counter ahead of it gives a negative number
    // and not a huge one. With 5 items and 3 counted, 2 remain and the hint stays; at 5 it goes.
    const int unscanned = int(checkout.CounterObject.size()) - CashCounter::instance->ProductCounter;
    return unscanned > 0 ? "Tap each item to scan it" : "";
}

void addAdvice(const Panel& area) {
    const Panel note = area.tile(theme::cream).named("Note").width(cornerWidth).padding(6, 5).hidden().appears();
    note.at(anchors::bottomRight, {-theme::margin, -theme::margin - theme::touch - 4});
    const Label words = note.paragraph("", 13);
    // The note's visibility is set again each frame, so hiding it from elsewhere would not last.
    // To silence the advice, hide `area`, which is what `PaymentHandler` is given.
    area.object().add<EveryFrame>([note, words] {
        words->text = nextStep();
        note.object().setShown(!words->text.empty());
    });
}

} // namespace

void buildCounterScreen(Gameplay& scene, PaymentHandler& payment, Object& counterCamera) {
    using theme::margin;
    const Screen screen("CounterScreen", theme::order::stations, &counterCamera);

    // A banner ad takes the level's corner: any lower, and the level would cover the shopper's face.
    const Panel level =
        screen.child("CounterLevelSlot").size(hudPlan::sideWidth, 36).at(anchors::topLeft, hudPlan::bannerOffset);
    Object& banner = screen.object().addChild("Banner");
    screen.object().add<BannerRoom>().spacer = banner;
    auto& bannerWatch = banner.add<Visibility>();
    bannerWatch.shown = {level.object(), &Object::hide};
    bannerWatch.hidden = {level.object(), &Object::show};

    // Both keep to the corners that the HUD's messages leave free.
    const Panel bill = screen.tile(theme::glass).named("Bill").width(cornerWidth).gap(0).padding(6, 3);
    bill.at(anchors::bottomLeft, {margin, -margin}).label(glyph(Icon::Receipt) + " Total", 13, theme::white);
    payment.txt_PayableAmmount = bill.label("0.00$", 24, theme::gold);

    const Panel advice = screen.group("Advice");
    addAdvice(advice);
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
}

void buildTillDisplays(PaymentHandler& payment, Object& counter) {
    // Moves a display 0.004 out along its face's own -z, so that it does not lie in the same plane
    // as the model's surface.
    const auto justAbove = [](Pose face) {
        face.position += face.rotation * Vec3(0, 0, -0.004f);
        return face;
    };
    const Panel till = worldPanel(counter, "TillScreen", {120, 66}, 0.003f, justAbove(models::checkout::tillScreen));
    till.flow(Flow::Column).label("TOTAL", 14, theme::cream);
    const Label total = till.label("0.00$", 32, theme::gold);
    addEcho(till.object(), payment.txt_PayableAmmount, total);

    Pose readout = justAbove(models::checkout::cardMachine);
    // The shift is turned with the face, so the readout slides up along a tilted machine instead
    // of straight up off it.
    readout.position += readout.rotation * Vec3(0, 0.07f, 0);
    payment.txt_GiveCardAmmount = worldPanel(counter, "CardMachineScreen", {66, 34}, 0.002f, readout).label("", 22);
}

} // namespace pantry
