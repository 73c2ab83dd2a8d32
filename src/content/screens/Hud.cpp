#include "content/screens/Hud.h"

#include "content/scenes/Gameplay.h"
#include "game/hud/ExpiringMessage.h"
#include "game/hud/GameplayUI.h"
#include "game/state/GameManager.h"

namespace pantry {
namespace {

Piece<Image> addCrosshair(const Panel& canvas) {
    const Piece<Image> dot = canvas.plate({7, 7}, colors::white, 4).named("Crosshair").at(anchors::centre);
    dot->border = 1.2f;
    dot->borderColor = theme::darker(theme::ink);
    return dot;
}

Panel addAdNotice(const Panel& canvas) {
    const Panel notice = canvas.pill(theme::purple).named("AdNotice").padding(12, 6).hidden().appears({0, -20});
    notice.at(anchors::top, {0, hud::topBarHeight + 4}).object().get<Image>().border = 1.5f;
    notice.icon(Icon::Video, 18, theme::white);
    notice.label("Short ad break...", theme::body, theme::white);
    return notice;
}

} // namespace

void addMessages(Gameplay& scene, const Panel& canvas) {
    // It fits between the stick and the sprint button, and lets presses through.
    const Panel banner = canvas.card("Information").blocking(false).flow(Flow::Row).padding(9, 8).hidden();
    banner.at(anchors::bottom, {0, -theme::margin}).appears({0, 24});
    banner->stretch.x = 0.6f;
    banner->size.x = -56;
    banner.object().add<ExpiringMessage>();
    banner.badge(Icon::Idea, 26, theme::orange);
    scene.hud.txt_infoPanel = banner.paragraph("", 13.5f).align(anchors::left);
    scene.hud.InformationPanel = banner;
    scene.manager.InformationPanel = banner;

    scene.manager.PopmsgTXt = canvas.caption("", theme::large).named("Toast").at(anchors::centre, {0, -34}).hidden().appears();
}

void buildHud(Gameplay& scene) {
    const Screen main("MainCanvas", theme::order::hud);
    scene.manager.MainCanvas = main;
    addTouchControls(scene, main);
    scene.manager.RaycastDot = addCrosshair(main);
    addSideBar(scene, main);
    main.column(4).named("OrderSlot").width(hud::sideWidth).at(anchors::topRight, {-58, hud::topBarHeight + 2});
    addCharacterButtons(main);
    addContextButtons(scene, main);

    const Screen status("Status", theme::order::status);
    addTopBar(scene, status);
    addMessages(scene, status);

    addPricePanel(scene, Screen("Pricing", theme::order::dialogs));
    scene.manager.ShowAdsCanv = addAdNotice(Screen("Notices", theme::order::notices));
}

} // namespace pantry
