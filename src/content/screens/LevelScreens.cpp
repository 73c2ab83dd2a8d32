/*
 * Builds what tells the player about progress: the level gauge in the HUD with its copy at the
 * counter, the dialog for a new level, and the news that the warehouse has opened.
 * LevelUpgradeHandler gets the handles of the first gauge and of the level dialog, while
 * GameManager gets the warehouse card. The level bar goes into slots that other builders have
 * named, so those must exist first.
 */
#include "content/scenes/Gameplay.h"
#include "content/screens/TradeScreens.h"
#include "content/screens/Wiring.h"
#include "content/sounds/Jingle.h"
#include "content/sounds/Sounds.h"
#include "engine/ui/Motion.h"
#include "game/state/GameManager.h"
#include "game/state/LevelUpgradeHandler.h"

namespace pantry {
namespace {

// The two parts of a gauge that change: the level's words and the slider for the points.
struct Gauge {
    Label level;
    Piece<Slider> points;
};

Gauge addGauge(Object& slot) {
    const Panel plate = Holder(slot).pill().named("Level").wide().height(34).padding(4, 0);
    plate.badge(Icon::Star, 27, theme::orange);
    const Panel progress = plate.column(1).grow();
    // An empty strip 4 wide that keeps the bar away from the pill's rounded end.
    plate.child("End").size(4, 1);
    const Gauge gauge{progress.label("Shop LVL 1", 13, theme::white), progress.bar(theme::gold, 7)};
    gauge.points.object().get<Image>().color = theme::faded(theme::white, 0.3f);
    return gauge;
}

// Callers give each star its own period. With 1.5, 1.2 and 1.7 the three drift out of step instead
// of bobbing as one.
void addStar(const Panel& row, float size, float angle, float period) {
    const Piece<Image> star = row.icon(Icon::Star, size, theme::gold);
    star->border = 2;
    star->borderColor = theme::darker(theme::orange, 0.15f);
    star.widget().angle = angle;
    auto& sway = star.object().add<Sway>();
    sway.reach = {0, 2.5f};
    sway.period = period;
}

} // namespace

void buildLevelBar(Gameplay& scene, LevelUpgradeHandler& levels) {
    const Gauge own = addGauge(scene.named("LevelSlot"));
    levels.txt_shopLevel = own.level;
    levels.ShopLevelBar = own.points;

    // The counter hides the HUD, but it is there that points are earned.
    const Gauge copy = addGauge(scene.named("CounterLevelSlot"));
    // The handler knows just the first gauge. The copy takes its words through the echo and its
    // points through the listener, so no other code has to update it.
    addEcho(copy.level.object(), own.level, copy.level);
    // Passes on the filled share and not the raw points, so a new limit on the first slider
    // needn't be repeated on the copy.
    own.points->onValueChanged.listen(*copy.points, [own, copy](float) { copy.points->setValue(own.points->share()); });
}

// Its order is two above ordinary dialogs, so a new level shows over them. The level and the
// reward start as empty labels for the handler to fill.
void buildLevelUpScreen(LevelUpgradeHandler& levels) {
    const Dialog card = Screen("LevelUpScreen", theme::order::dialogs + 2).dialog("LevelUp", "Level up!", 280);
    levels.UpgradePanel = card;
    addJingle(card.object(), sounds::levelUp());

    const Panel stars = card.row(0).align(anchors::bottom);
    addStar(stars, 48, -14, 1.5f);
    addStar(stars, 70, 0, 1.2f);
    addStar(stars, 48, 14, 1.7f);
    levels.StoreLevelText = card.label("", 24, theme::teal);

    const Panel reward = card.tile(theme::sand).flow(Flow::Row).wide().height(46).gap(8);
    reward.icon(Icon::Gift, 26, theme::orange);
    reward.label("Reward", theme::large, theme::muted);
    levels.Level_Reward = reward.label("", theme::huge, theme::gain);

    const Panel choices = card.row().wide();
    // The reward is taken in one of two ways, doubled for an ad or claimed as it stands. Neither
    // button is told here to hide the card, so closing it falls to the handler.
    levels.DoubleRewardbttn = choices.adButton("Double").grow().bind(levels, &LevelUpgradeHandler::OnClickGetReward);
    choices.button("Claim", Icon::Check, theme::green, SoundClips::ProductSale)
        .grow()
        .bind(levels, &LevelUpgradeHandler::OnClickGetLevelUpdate);
}

void buildWarehouseNews(Gameplay& scene) {
    const Dialog card =
        Screen("WarehouseScreen", theme::order::dialogs).dialog("WarehouseNews", "Warehouse open!", 290);
    scene.manager.WarehouseActivePanel = card;
    addJingle(card.object(), sounds::levelUp());
    card.badge(Icon::Warehouse, 68, theme::orange);
    card.label("10% off everything", 22, theme::gain);
    card.paragraph("Order on the computer in the warehouse across the street. The truck still brings it to your door.");
    // There is nothing to collect, so the button hides the card directly and no handler is
    // involved.
    card.button("Great!", Icon::Check).width(140).hides(card);
}

} // namespace pantry
