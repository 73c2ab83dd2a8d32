#include "content/screens/Hud.h"

#include "content/scenes/Gameplay.h"
#include "engine/core/Watchers.h"
#include "engine/core/World.h"
#include "game/checkout/PaymentHandler.h"
#include "game/hud/BannerRoom.h"
#include "game/hud/ExpiringMessage.h"
#include "game/hud/GameplayUI.h"
#include "game/state/GameManager.h"

namespace pantry {
namespace {

Piece<Image> addCrosshair(const Panel& canvas) {
    const Piece<Image> dot = canvas.plate({9, 9}, colors::white, 5).named("Crosshair").at(anchors::centre);
    dot->border = 1.5f;
    dot->borderColor = theme::darker(theme::ink);
    return dot;
}

/// It takes the banner ad's corner, where it hides no control and no part of a dialog.
Panel addAdNotice(const Panel& canvas) {
    const Panel notice = canvas.tile(theme::purple).named("AdNotice").flow(Flow::Row).gap(6).hidden().appears({0, -20});
    notice.size(hudPlan::sideWidth, 36).at(anchors::topLeft, hudPlan::bannerOffset);
    notice.object().get<Image>().border = 1.5f;
    notice.icon(Icon::Video, 22, theme::white);
    notice.label("Ad break...", theme::body, theme::white);

    auto& watch = notice.object().add<Visibility>();
    watch.shown = {notice.object(), [over = &notice.object()] { CornerBanner::fadeAll(over); }};
    watch.hidden = {notice.object(), [] { CornerBanner::fadeAll(nullptr); }};
    return notice;
}

Label addToast(const Panel& canvas) {
    const Label toast = canvas.caption("", theme::body + 1).named("Toast").hidden().appears();
    toast.at(anchors::centre, {0, 74})->wraps = true;
    toast.widget().stretch.x = 0.7f;
    toast.widget().size.x = -176;
    return toast;
}

void addInformation(Gameplay& scene, const Panel& canvas) {
    // The keypad and the change take the foot of the screen: the information waits until the payment is over.
    canvas.object().add<EveryFrame>([&messages = canvas.widget()] {
        const Ref<PaymentHandler> payment = PaymentHandler::instance;
        messages.opacity = payment && (payment->Card_Panel->isActive() || payment->Cash_Panel->isActive()) ? 0 : 1;
    });

    // It fits between the stick and the sprint button, and lets presses through.
    const Panel banner = canvas.card("Information").blocking(false).padding(10, 7).hidden();
    banner.at(anchors::bottom, {0, -6}).appears({0, 24});
    banner->stretch.x = 0.6f;
    banner->size.x = -70;
    banner->leastSize.y = 40;
    banner.object().add<ExpiringMessage>();
    banner.badge(Icon::Idea, 22, theme::orange).at(anchors::topLeft, anchors::centre, {1, 1})->border = 1.5f;
    scene.hud.txt_infoPanel = banner.paragraph("", 13);
    scene.hud.InformationPanel = banner;
    scene.manager.InformationPanel = banner;
}

} // namespace

void buildHud(Gameplay& scene) {
    const Screen main("MainCanvas", theme::order::hud);
    scene.manager.MainCanvas = main;
    const Panel onFoot = main.group("CharacterControl");
    addTouchControls(scene, onFoot);
    scene.manager.RaycastDot = addCrosshair(main);
    addSideBar(scene, main);
    main.column(3)
        .named("OrderSlot")
        .align(anchors::topRight)
        .at(anchors::topRight, {-theme::margin - hudPlan::railWidth - 4, hudPlan::topBarHeight});
    addContextButtons(scene, main);
    addCharacterButtons(scene, onFoot);

    const Screen status("Status", theme::order::status);
    addTopBar(scene, status);
    scene.manager.PopmsgTXt = addToast(status);

    // A lesson talks the player through the price panel, so the information lies over that dialog, and under the rest.
    addPricePanel(scene, Screen("Pricing", theme::order::dialogs - 2));
    addInformation(scene, Screen("Messages", theme::order::dialogs - 1));
    scene.manager.ShowAdsCanv = addAdNotice(Screen("Notices", theme::order::notices));
}

} // namespace pantry
