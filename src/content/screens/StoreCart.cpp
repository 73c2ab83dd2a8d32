/*
 * Builds the cart column beside the store's pages. The fixed parts are made once and handed to
 * UIManager, which also receives a recipe for rows, CartItem, and the column meant for them,
 * CartItemPos. The clear button is shared: the rows raise its click when the cart runs empty, and
 * the caller passes it on to the products page.
 */
#include "content/scenes/Gameplay.h"
#include "content/screens/TradeScreens.h"
#include "content/tuning/Catalogue.h"
#include "engine/core/Watchers.h"
#include "game/hud/GameplayUI.h"
#include "game/store/ProductCardController.h"
#include "game/store/UIManager.h"

namespace pantry {
namespace {

// A row reuses the product card's controller for its text fields and its two list methods, which
// the disc buttons call. The component is switched off as soon as it is added, before its fields
// are filled.
void buildCartRow(Object& object, MarketProducts& catalogue, Ref<Button> clearCart) {
    const Panel tile = asPanel(object).wide().tile().wide().padding(4, 3).gap(0);
    auto& row = object.add<ProductCardController>();
    row.setEnabled(false);
    row.marketItems = catalogue;

    const Panel words = tile.row(0).wide().padding(2, 0);
    row.productNameText = words.label("", 13).grow().align(anchors::left);
    words.label("$", 13, theme::gain);
    row.priceText = words.label("", 13, theme::gain);

    const Panel controls = tile.row(0).wide();
    // The order matters: the row is lowered first, so that the test sees the cart as it is
    // afterwards. If that leaves it empty, raising the clear button's click runs everything bound
    // to that button, not just UIManager::ClearCart.
    controls.discButton("Fewer", Icon::Minus, theme::wood).bind(row, [&row, clearCart] {
        row.InDicreaseListAmmoun();
        // In the tutorial only clearing the cart lets the first card be added again.
        if (UIManager::instance->IsCartEmpty())
            clearCart->onClick.raise();
    });
    row.img_ProductImage = controls.picture({}, 32);
    row.amountText = controls.label("", theme::body).grow();
    controls.discButton("More", Icon::Plus, theme::wood).bind(row, &ProductCardController::InCreaseListAmmoun);
}

} // namespace

Piece<Button> buildCart(Gameplay& scene, UIManager& store, const Panel& body) {
    const Panel cart = body.tile(theme::sand).named("Cart").width(172).tall(2).padding(2, 4).gap(2);

    const Panel clock = cart.row(4).wide().padding(6, 0);
    clock.icon(Icon::Clock, 15, theme::muted);
    store.dayText = clock.label("", theme::small, theme::muted).grow().align(anchors::left);
    store.timeText = clock.label("", theme::small, theme::muted);

    // Hidden to begin with. The panel goes to the HUD and the amount inside it to the store, so
    // showing the banner and writing its sum are separate jobs.
    const Panel banner = cart.pill(theme::orange).named("Discount").wide(4).padding(6, 2).gap(3).hidden();
    banner.label("10% off! You save", theme::small, theme::white);
    store.totalDiscount = banner.label("", theme::small, theme::white);
    scene.hud.Discount_Panel = banner;

    const Panel list = cart.child("List").wide().grow();
    const Panel empty = list.column(2).named("EmptyCart").fill(8);
    empty.icon(Icon::Cart, 30, theme::darker(theme::sand, 0.16f));
    empty.label("Your cart is empty", 13, theme::muted);
    // The second number is one less than the first, so one unit in a box is free: a box of 12
    // would read "for the price of 11".
    empty.paragraph(
        fmt::format("Each box holds {},\nfor the price of {}", tuning::unitsPerBox, tuning::unitsPerBox - 1),
        theme::small, theme::muted);
    // The watcher sits on the list, which stays shown, rather than on the notice that it hides and
    // shows again.
    list.object().add<EveryFrame>([empty, &store] { empty.object().setShown(store.IsCartEmpty()); });
    store.CartItemPos = list.scrollingColumn("Rows", 3).padding(5, 2);

    const Panel sum = cart.row(2).wide().padding(5, 0);
    sum.icon(Icon::Box, 16, theme::muted);
    store.totalQuantity = sum.label("0", theme::body, theme::muted).grow().align(anchors::left);
    sum.label("Total", 13, theme::muted);
    store.totalAmount = sum.label("$0.00", theme::body + 2);

    const Panel actions = cart.row(4).wide().padding(4, 0);
    const auto clear = actions.iconButton("ClearCart", Icon::Bin, theme::red, SoundClips::Back);
    clear.bind(store, &UIManager::ClearCart);
    store.buyButton =
        actions.button("Buy", Icon::Truck, theme::green, SoundClips::Click).grow(); // A purchase has its own sound.
    // The function outlives this call, so it holds a copy of the button's handle. The catalogue is
    // held by reference and must last as long as rows can be built.
    store.CartItem = {"CartRow",
                      [&catalogue = scene.catalogue, clear](Object& row) { buildCartRow(row, catalogue, clear); }};
    return clear;
}

} // namespace pantry
