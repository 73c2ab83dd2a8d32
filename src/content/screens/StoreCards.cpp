/*
 * Builds the store's product and furniture pages out of tiles that each carry a
 * ProductCardController. The builders here only create the widgets and hand them to the
 * controller's fields, while makeCard and addPriceButton do the part common to both kinds of tile.
 * Tiles and buttons are also pushed to lists in GameManager, in catalogue order. The cart has to
 * be built first, because the products page takes its clear button.
 */
#include "content/scenes/Gameplay.h"
#include "content/screens/TradeScreens.h"
#include "content/screens/Wiring.h"
#include "content/tuning/Catalogue.h"
#include "game/hud/GameplayUI.h"
#include "game/menus/PanelBehaviours.h"
#include "game/state/GameManager.h"
#include "game/store/ProductCardController.h"

namespace pantry {
namespace {

// Given to the product cards as stockQuantity. Furniture cards are not given it and keep the
// controller's own value.
constexpr int mostBoxesAtOnce = 9;

ProductCardController& makeCard(Gameplay& scene, const Panel& tile, const tuning::CatalogueLine& line) {
    auto& card = tile.named(fmt::format("Card {}", line.name)).object().add<ProductCardController>();
    card.Product = line.kind;
    card.marketItems = scene.catalogue;
    return card;
}

/// A cart and a price: "$", then the text that the card fills in.
Piece<Button> addPriceButton(const Panel& tile, ProductCardController& card) {
    const Piece<Button> button = tile.button("$", Icon::AddToCart).named("AddToCart").wide().gap(1);
    const Label total = button.caption("0", theme::body + 1).named("Total");
    total->outlineColor = theme::darker(theme::green, 0.42f);
    total.widget().offset.y = -2;
    card.totalText = total;
    card.addToCartButton = button;
    return button;
}

// The lock is added after the tile's other contents and fills the tile, so it covers them. The
// bounds 3 and 9 repeat the firstProduct values in the licence table of StoreLicences.cpp: index 8
// still reads "Needs licence 2" and index 9 is the first to read "Needs licence 3". Change both
// places together.
void addLock(const Panel& tile, int index) {
    const Panel lock = tile.plate({}, theme::faded(theme::sand, 0.62f), 10).named("Locked").fill().at(anchors::centre);
    const Panel note = lock.blocking().tile(theme::sand).flow(Flow::Row).wide(4).height(theme::touch);
    note.padding(2, 0).at(anchors::bottom, {0, -3}).icon(Icon::Lock, 18, theme::muted);
    note.label(index < 3 ? "Soon" : index < 9 ? "Needs licence 2" : "Needs licence 3", theme::small, theme::ink);
}

ProductCardController& addProductCard(Gameplay& scene, const Panel& grid, int index) {
    const Panel tile = grid.tile().size(140, 119).padding(4, 3).gap(0);
    ProductCardController& card = makeCard(scene, tile, tuning::products[index]);
    card.stockQuantity = mostBoxesAtOnce;

    const Panel top = tile.child("Amount").wide().grow();
    const Piece<Image> picture = top.picture({}, 52);
    card.img_ProductImage = picture;
    card.subtractButton = top.discButton("Fewer", Icon::Minus).at(anchors::left, {-2, 0});
    card.addButton = top.discButton("More", Icon::Plus).at(anchors::right, {2, 0});
    // The pill hangs from the picture, not the tile, so it keeps to the picture's corner. The "×"
    // has a label of its own, which leaves amountText holding nothing but the number.
    const Panel count = picture.pill(theme::ink).padding(5, 0).gap(0).at(anchors::bottomRight, {4, 0});
    count.label("×", theme::small, theme::white);
    card.amountText = count.label("1", theme::small, theme::white);

    const Panel words = tile.row(0).wide().height(18).padding(1, 0);
    card.productNameText = words.label("", theme::small).grow().align(anchors::left);
    card.priceText = words.money(theme::small, theme::muted);
    words.label(" each", theme::small, theme::muted);

    addPriceButton(tile, card);
    addLock(tile, index);
    // Pushed in the order of tuning::products, so reordering the catalogue reorders this list too.
    // It is the whole tile that goes in, not the lock.
    scene.manager.UnlockProduct.push_back(tile);
    return card;
}

void addFurnitureCard(Gameplay& scene, const Panel& row, const tuning::CatalogueLine& line) {
    const Panel tile = row.tile().grow().tall().padding(6, 6);
    ProductCardController& card = makeCard(scene, tile, line);
    card.img_ProductImage = tile.picture({}, 64); // Small enough to leave room for the information below.
    card.productNameText = tile.label("", theme::large);
    const Label about = tile.paragraph("", theme::small, theme::muted).grow();
    // A furniture tile shows its price on the button alone and has no amount to choose. The
    // controller's two fields still get labels, which stay hidden.
    card.priceText = tile.label("").hidden();
    card.amountText = tile.label("").hidden();
    const Piece<Button> buy = addPriceButton(tile, card);
    scene.manager.btn_Furniture.push_back(buy);
    // Read from the button every frame, so the words follow whatever switches it on or off.
    keepWritten(*about, [buy] {
        return buy->interactable ? "More room for stock, set up on delivery" : "Your shop has room for only one";
    });
}

} // namespace

Panel buildProductsPage(Gameplay& scene, const Panel& body, Ref<Button> clearCart) {
    const Scroller grid = body.scrollingGrid("ProductsPage", 0, 4);
    grid.padding(4, 2);
    for (int i = 0; i < int(std::size(tuning::products)); ++i) {
        ProductCardController& card = addProductCard(scene, grid, i);
        // Only one card gets the cart's clear button.
        if (card.Product == ShopItem::Flour)
            card.clearButton = clearCart;
        if (card.Product == ShopItem::Apple) {
            // The card keeps a plain reference to its button, so it is wrapped again to reach the
            // building calls. The hand must exist before hides is given it.
            const Piece<Button> add(card.addToCartButton->object());
            scene.hud.BuyApplehand = add.pointer("BuyApplehand");
            add.hides(scene.hud.BuyApplehand);
        }
    }
    // The grid is the content that scrolls. The page to show or hide is the window around it, so
    // that is what carries ActiveStore and is returned.
    const Piece<ScrollView> window = grid.window();
    window.object().add<ActiveStore>();
    return window;
}

Panel buildFurniturePage(Gameplay& scene, const Panel& body) {
    const Panel page = body.row().named("FurniturePage").fill().padding(5, 3);
    for (const auto& line : tuning::furniture)
        addFurnitureCard(scene, page, line);
    return page;
}

} // namespace pantry
