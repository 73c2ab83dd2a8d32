/*
 * Builds the page that offers rewards for watching a video. Each offer's button is bound to its
 * own GameManager reward method, and a notice fills the page while the row of offers is hidden.
 */
#include "content/scenes/Gameplay.h"
#include "content/screens/TradeScreens.h"
#include "content/screens/Wiring.h"
#include "game/state/GameManager.h"
#include "game/state/Links.h"
#include "game/store/UIManager.h"

namespace pantry {
namespace {

// The button comes back unbound, so that the caller can tie it to a reward. The prize is both the
// tile's words and the button's name, and it is moved from in the last line, so any further use
// must come before that.
Piece<Button> addOffer(const Panel& row, std::string prize, Icon icon, Color color) {
    const Panel tile = row.tile().grow().tall();
    tile.badge(icon, 64, color);
    tile.label(prize, theme::large);
    tile.label("for a short video", theme::small, theme::muted);
    tile.child("Air").size(1, 2);
    return tile.adButton("Watch").named(std::move(prize)).width(124);
}

} // namespace

Panel buildExtrasPage(Gameplay& scene, UIManager& store, const Panel& body) {
    const Panel page = body.column().named("ExtrasPage").fill().padding(5, 3);
    const Panel offers = page.row().wide().grow().onlyWithAds();
    const Panel nothing = page.column().named("NoOffers").wide().grow();
    nothing.badge(Icon::Gift, 64, theme::wood);
    nothing.label("No offers today", theme::large, theme::muted);
    // Both are children of the page, and the watcher is put on the page, so it keeps running
    // whichever of the two is hidden.
    showInPlaceOf(offers.object(), nothing.object());
    addOffer(offers, "+10 cash", Icon::Cash, theme::darker(theme::gold, 0.08f))
        .bind(scene.manager, &GameManager::GetReward);
    addOffer(offers, "+10 energy", Icon::Energy, theme::blue).bind(scene.manager, &GameManager::GetRewardEnergy);
    if (!links->privacy.empty())
        page.button("Privacy policy", Icon::Privacy, theme::wood).bind(store, &UIManager::PrivacyPolicy);
    return page;
}

} // namespace pantry
