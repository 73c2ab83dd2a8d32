/*
 * Puts together the checkout: the counter with its station view, the mat at the head of the queue,
 * the cash drawer and the screens. The view comes first, since the till takes its camera from it
 * and the mat's sounds depend on whether it is in use. CashCounter then joins the parts, and the
 * payment handler is passed to the counter's screen and the till's displays.
 */
#include "content/models/Checkout.h"
#include "content/scenes/Gameplay.h"
#include "content/scenes/Players.h"
#include "content/scenes/ShopPlan.h"
#include "content/screens/TradeScreens.h"
#include "content/shop/FloorShade.h"
#include "content/shop/Station.h"
#include "content/shop/Trade.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Watchers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "game/checkout/CashCounter.h"
#include "game/checkout/CustomerBuyProduct.h"
#include "game/checkout/PaymentHandler.h"
#include "game/customers/Customer.h"
#include "game/shop/OnScreenView.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"

namespace pantry {
namespace {

using namespace models::checkout;

OnScreenView& addCounterView(Gameplay& scene, Object& counter) {
    Object& station = counter.addChild("Counter");
    Object& furniture = station.addChild("Furniture");
    furniture.add<MeshView>(models::checkoutCounter());
    // The shade is slightly smaller than the counter in both directions, so it ends inside the
    // counter's outline.
    addFloorShade(counter, {(leftEnd + rightEnd) / 2, 0, 0}, {rightEnd - leftEnd - 0.06f, depth - 0.14f});
    // It reaches a little past the end that shoppers pass on their way to the queue, so that their baskets clear the
    // till and the sweets there.
    constexpr float pastEnd = 0.2f;
    // The box is longer by pastEnd and its centre moves by half of that, so the left end stays at
    // leftEnd and only the right end grows. Half of top as the height of the centre stands it on
    // the floor.
    station.add<BoxCollider>(Vec3(rightEnd + pastEnd - leftEnd, top, depth),
                             Vec3((leftEnd + rightEnd + pastEnd) / 2, top / 2, 0));
    // A second box for the till. It is 0.6 high and centred 0.3 above the top, so it rests on the
    // counter.
    station.add<BoxCollider>(Vec3(0.5f, 0.6f, 0.4f), Vec3(tillScreen.position.x, top + 0.3f, 0.15f));

    // The shopper stands left of the middle, since the payment panels take the right of the screen.
    OnScreenView& view = addStation(scene, station, furniture,
                                    {.buttonWords = "Serve",
                                     .buttonIcon = Icon::Receipt,
                                     .eye = {0.1f, 1.72f, -1.42f},
                                     .focus = {0.1f, 1.27f, 0},
                                     .marker = tillScreen.position + Vec3(0, 0.25f, 0),
                                     .reachSize = {rightEnd - leftEnd, reachTop - top, depth},
                                     .reachCentre = {(leftEnd + rightEnd) / 2, (reachTop + top) / 2, 0}});
    view.ScreenCamera->get<Camera>().fieldOfView = 52;
    view.PlayerDes = station.addChild("Cashier", {0.3f, 0, -1.1f}, euler(0, -15, 0));
    view.CheckoutCamDes = station.addChild("BehindCashier");
    // The camera's pose is worked out around the cashier's place, so PlayerDes has to be set
    // before this.
    view.CheckoutCamDes->setPose(orbitCameraPose(view.PlayerDes->position(), -192, -14));
    view.lastDirection = view.PlayerDes->forward();
    return view;
}

/// A shopper who is kept waiting rings the bell for a cashier, and clears their throat at a slow one.
SoundPtr impatienceOf(const Ref<Customer>& shopper, bool cashierIsThere) {
    // With nobody at the mat there is no voice to choose, so the bell also serves as the default.
    if (!shopper || !cashierIsThere)
        return sounds::counterBell();
    using sounds::Voice;
    // The voice is recognised by the shopper's own happy sound. This relies on extraHappy
    // returning the same sound that the shopper was given; one that doesn't match counts as male.
    return sounds::waiting(shopper->HappyExtraCash == sounds::extraHappy(Voice::Female) ? Voice::Female : Voice::Male);
}

// The mat stands in the world at the first lane's pose, not under the counter, while the goods
// spots and the bag are children of the counter and move with it.
CustomerBuyProduct& addHeadOfQueue(Object& counter, const OnScreenView& view) {
    Object& mat = world().add("HeadOfQueue", shopPlan::lanes[0].pose());
    mat.layer = layerNamed("Ignore");
    // A shopper stops on touching it. A mat this thin meets only the very tip of their capsule, so they stop within a
    // few centimetres of the spot, close enough to count as standing on it.
    mat.add<BoxCollider>(Vec3(0.05f, 0.02f, 0.05f), Vec3(0, -0.005f, 0)).isTrigger = true;
    mat.add<AudioSource>().reach = 30;

    auto& checkout = mat.add<CustomerBuyProduct>();
    checkout.waitingSound = sounds::counterBell();
    // Chosen again every frame, because both the shopper and the cashier come and go. The view is
    // held by reference and must outlive the mat.
    mat.add<EveryFrame>([&checkout, &view] { checkout.waitingSound = impatienceOf(checkout.customer, view.isView); });
    // Three spots 0.27 apart, each turned a little further the further left it lies: x * 20 gives
    // -3.2, -8.6 and -14 degrees. They are added from right to left, which is their order in
    // placePosition.
    for (const float x : {-0.16f, -0.43f, -0.7f}) {
        Object& spot = counter.addChild("GoodsSpot", {x, top + 0.012f, -0.1f}, euler(0, x * 20, 0));
        spot.setLocalScale(0.8f);
        checkout.placePosition.emplace_back(spot);
    }
    checkout.ItemBag = counter.addChild("Bag", {0.5f, top, -0.2f}, euler(0, 12, 0));
    checkout.ItemBag->add<MeshView>(models::paperBag());
    // The bag starts at a tenth of its size. Its target is a child of the counter instead of the
    // bag, so this scale does not touch it.
    checkout.ItemBag->setLocalScale(0.1f);
    checkout.BagTarget = counter.addChild("BagTarget", {0.5f, top + 0.02f, -0.2f});
    return checkout;
}

// The mesh is captured by value, so the function can be run after this call has returned, and the
// pieces it makes share one mesh.
Template money(std::string_view denomination, MeshPtr mesh) {
    return {std::string(denomination), [mesh](Object& piece) { piece.add<MeshView>(mesh).castsShadow = false; }};
}

PaymentHandler& addCashDrawer(Object& counter) {
    Object& drawer = counter.addChild("Payment");
    drawer.add<PaymentActive>();
    auto& payment = drawer.add<PaymentHandler>();
    // One index picks both the name and the model, so the order of notes and coins must match that
    // of models::banknote and models::coin. The count comes from notes alone, so coins must have
    // just as many entries.
    for (int i = 0; i < int(PaymentHandler::notes.size()); ++i) {
        payment.CashObj[i] = money(PaymentHandler::notes[i], models::banknote(i));
        payment.CoinObj[i] = money(PaymentHandler::coins[i], models::coin(i));
    }
    payment.CashInitPosition = drawer.addChild("Till", {0.6f, top + 0.15f, -0.05f});
    payment.CashDesPosition = drawer.addChild("Dish", changeDish + Vec3(0.025f, 0.01f, 0.025f));
    return payment;
}

} // namespace

// Called once the scene's manager and registry exist, as it writes the counter and its view into
// them.
void buildCheckout(Gameplay& scene) {
    Object& counter = world().add("Checkout", shopPlan::counter.pose());
    OnScreenView& view = addCounterView(scene, counter);
    scene.manager.ShopCounter = counter;
    scene.registry.CashCounterView = view;

    auto& till = counter.add<CashCounter>();
    till.MainCamera = view.ScreenCamera->get<Camera>();
    till.customerDealing = addHeadOfQueue(counter, view);
    // The link runs both ways: the till knows the head of its queue, and that knows its till.
    till.customerDealing->cashCounter = till;
    // The offset is turned by the machine's own rotation before it is added, so the slot stays in
    // place on the machine if the machine is tilted or turned. The quarter turn is applied within
    // the machine's frame for the same reason.
    till.MachinePos = counter.addChild("CardSlot", cardMachine.position + cardMachine.rotation * Vec3(0, 0.16f, 0.025f),
                                       cardMachine.rotation * euler(0, 0, 90));

    PaymentHandler& payment = addCashDrawer(counter);
    buildCounterScreen(scene, payment, *view.ScreenCamera);
    buildTillDisplays(payment, counter);
}

} // namespace pantry
