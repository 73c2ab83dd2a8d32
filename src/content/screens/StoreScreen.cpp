#include "content/scenes/Gameplay.h"
#include "content/screens/Hud.h"
#include "content/screens/TradeScreens.h"
#include "engine/core/Watchers.h"
#include "engine/input/Keys.h"
#include "engine/ui/Motion.h"
#include "game/hud/GameplayUI.h"
#include "game/store/UIManager.h"

namespace pantry {
namespace {

/// The pages, as `GameplayUI` counts them.
enum Page { Products, Licences, Extras, Furniture, PageCount };

Panel addTabs(const Panel& window, GameplayUI& hud) {
    const Panel bar = window.row(4).named("Tabs").wide().padding(6, 0);
    hud.btn_Shop_Panel.resize(PageCount);
    const auto addTab = [&](Page page, std::string words, Icon icon) {
        const auto tab = bar.tab(std::move(words), icon).padding(4, 0).gap(4).grow();
        tab.object().findBelow<Text>()->size = 14;
        hud.btn_Shop_Panel[page] = tab.bind(hud, [&hud, page] { hud.OnShopPanelSelect(page); });
    };
    addTab(Products, "Products", Icon::Basket);
    addTab(Furniture, "Furniture", Icon::Furniture);
    addTab(Licences, "Licences", Icon::Licence);
    addTab(Extras, "Extras", Icon::Gift);
    hud.btn_Leave = bar.iconButton("Leave", Icon::Close, theme::red, SoundClips::Back).key(keys::escape);
    return bar;
}

/// The cash button opens the store from anywhere, for its offers and for the licence hint, but without its tabs.
void addCashShortcut(const Panel& window, const Panel& tabs, GameplayUI& hud) {
    const Panel heading = window.row().named("Heading").wide().padding(6, 0).hidden();
    heading.badge(Icon::Wallet, 36);
    heading.label("Your account", theme::large + 3, theme::teal).grow().align(anchors::left);
    heading.iconButton("Close", Icon::Close, theme::red, SoundClips::Back).key(keys::escape).hides(hud.Computer_UI);

    hud.btn_Cash->bind(hud, [&hud, heading, tabs] {
        if (!hud.Computer_UI->isShown()) {
            tabs.object().hide();
            heading.object().show();
            hud.Computer_UI->show();
        }
        hud.OnShopPanel();
        hud.CashArrow->hide();
    });
    hud.Computer_UI->add<Visibility>().hidden = {tabs.object(), [heading = Ref(heading.object()), tabs] {
                                                     tabs.object().show();
                                                     heading->hide();
                                                 }};
}

Panel addCashArrow(GameplayUI& hud) {
    // A tag on the purse itself: anything longer would hang over the order card.
    const Panel tag =
        Holder(hud.btn_Cash->object()).pill(theme::orange).named("CashArrow").padding(7, 0).gap(1).hidden();
    tag.height(18).at(anchors::bottom, anchors::top, {0, -9}).object().add<Pulse>(0.08f);
    tag.object().get<Image>().border = 1.5f;
    tag.icon(Icon::Arrow, 15, theme::white).widget().angle = -90;
    tag.caption("New licence!", theme::small)->outlineColor = theme::darker(theme::orange, 0.42f);
    return tag;
}

Dialog addShortOfCash() {
    const Dialog notice = Screen("StoreNotice", theme::order::dialogs).dialog("ShortOfCash", "Not enough cash", 270);
    notice.object().add<Visibility>().shown = {notice.object(), [] { playEffect(SoundClips::Back); }};
    notice.badge(Icon::Wallet, 52, theme::red);
    notice.paragraph("Take something out of the cart, or serve a few more customers.");
    notice.button("OK", Icon::Check).width(120).key(keys::escape).hides(notice);
    return notice;
}

/// The information comes up at the foot of the screen, and the window draws up its own foot to leave it clear. With
/// no stick or jump beside it, the information takes the same width on every screen, and so the same height.
void makeRoomForInformation(Widget& window, Object& information) {
    constexpr float width = 440;
    constexpr float clearance = 16; ///< Its lift off the foot of the screen, its badge and a gap, less the window's.
    auto& banner = information.get<Widget>();
    auto& whileOpen = window.object().add<Visibility>();
    whileOpen.shown = {information, [&banner] {
                           banner.stretch.x = 0;
                           banner.size.x = width;
                       }};
    whileOpen.hidden = {information, [&banner, usual = banner.stretch.x, usualSize = banner.size.x] {
                            banner.stretch.x = usual;
                            banner.size.x = usualSize;
                        }};
    window.makesRoomFor = banner;
    window.roomGap = clearance;
}

} // namespace

void buildStoreScreen(Gameplay& scene, UIManager& store) {
    GameplayUI& hud = scene.hud;
    const Screen screen("StoreScreen", theme::order::stations + 2);
    const Panel whole = screen.group("Computer_UI").hidden().appears({0, 12});
    whole.plate({}, theme::darker(theme::teal, 0.4f), 0).named("Desktop").blocking().widget().coversScreen = true;
    hud.Computer_UI = store.StorePanel = whole;
    store.purchased.listen(whole.object(), &Object::hide);

    const Panel brand = whole.row(5).at(anchors::topLeft, {12, 13});
    brand.icon(Icon::Truck, 26, theme::gold);
    brand.label("Town Wholesale", theme::body + 2, theme::cream);

    const Panel window = whole.card("Window").wide(3).tall(hudPlan::topBarHeight / 2).at(anchors::bottom, {0, -3});
    window.padding(0, 5).gap(2);
    makeRoomForInformation(window.widget(), *hud.InformationPanel);
    addCashShortcut(window, addTabs(window, hud), hud);

    const Panel body = window.row(0).named("Body").wide().grow().padding(2, 0);
    const Panel pages = body.child("Pages").tall().grow();
    const Piece<Button> clearCart = buildCart(scene, store, body);
    hud.Shop_Panels.resize(PageCount);
    hud.Shop_Panels[Products] = buildProductsPage(scene, pages, clearCart);
    hud.Shop_Panels[Licences] = buildLicencePage(scene, pages).hidden();
    hud.Shop_Panels[Extras] = buildExtrasPage(scene, store, pages).hidden();
    hud.Shop_Panels[Furniture] = buildFurniturePage(scene, pages).hidden();

    hud.CashArrow = addCashArrow(hud);
    // Under the purse lie the store's tabs. The store being open already, the tag only fades: the hint goes on.
    auto& overTabs = window.object().add<Visibility>();
    overTabs.shown = {*hud.CashArrow, [&tag = hud.CashArrow->get<Widget>()] { tag.opacity = 0; }};
    overTabs.hidden = {*hud.CashArrow, [&tag = hud.CashArrow->get<Widget>()] { tag.opacity = 1; }};
    store.InsufficientcashPanel = addShortOfCash();
}

} // namespace pantry
