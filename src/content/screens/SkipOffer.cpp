#include "content/scenes/Gameplay.h"
#include "content/screens/TradeScreens.h"
#include "game/state/GameManager.h"
#include "game/store/UIManager.h"

namespace pantry {

void buildSkipOffer(Gameplay& scene, UIManager& store) {
    const Panel offer = Holder(scene.named("OrderSlot")).tile(theme::glass).named("SkipOffer").flow(Flow::Row);
    offer.padding(3, 3).gap(3).hidden().appears({60, 0});
    store.SkipTimePln = offer;

    const Panel wait = offer.column(0).width(76);
    wait.label(glyph(Icon::Truck) + " Next box", theme::small, theme::white);
    scene.manager.countdownText = wait.label("", theme::body + 2, theme::gold);

    const auto compact = [](const Piece<Button>& way) {
        way.object().child("Label").get<Text>().size = 13;
        return way.padding(6, 0).gap(2);
    };
    compact(offer.button("Skip " + glyph(Icon::Energy) + "2", Icon::None, theme::orange))
        .named("SkipForEnergy")
        .bind(store, &UIManager::UseEnergyToskiptime);
    compact(offer.adButton("Skip")).named("SkipForVideo").bind(store, &UIManager::ShowVideoToskiptime);
}

} // namespace pantry
