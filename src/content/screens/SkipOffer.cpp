#include "content/scenes/Gameplay.h"
#include "content/screens/TradeScreens.h"
#include "game/state/GameManager.h"
#include "game/store/UIManager.h"

namespace pantry {

void buildSkipOffer(Gameplay& scene, UIManager& store) {
    const Panel offer = Holder(scene.named("OrderSlot")).card("SkipOffer").wide().padding(6, 6).gap(2);
    offer.hidden().appears({60, 0});
    store.SkipTimePln = offer;

    const Panel wait = offer.row(4);
    wait.icon(Icon::Truck, 20, theme::teal);
    wait.label("Box in", 13, theme::muted);
    scene.manager.countdownText = wait.label("", theme::body);

    const Panel ways = offer.row(4);
    ways.button(glyph(Icon::Energy) + "2", Icon::FastForward, theme::orange)
        .named("SkipForEnergy")
        .padding(6, 0)
        .gap(0)
        .bind(store, &UIManager::UseEnergyToskiptime);
    ways.adButton("Skip").named("SkipForVideo").padding(6, 0).gap(3).bind(store, &UIManager::ShowVideoToskiptime);
}

} // namespace pantry
