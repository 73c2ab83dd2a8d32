#include "content/scenes/Gameplay.h"
#include "content/screens/TradeScreens.h"
#include "engine/core/Watchers.h"
#include "engine/ui/Text.h"
#include "game/state/GameManager.h"
#include "game/store/UIManager.h"

namespace pantry {

void buildSkipOffer(Gameplay& scene, UIManager& store) {
    const Panel offer = Holder(scene.named("OrderSlot")).tile(theme::glass).named("SkipOffer").flow(Flow::Row);
    offer.padding(3, 3).gap(3).hidden().appears({60, 0});
    store.SkipTimePln = offer;

    const Panel wait = offer.column(0).width(76);
    wait.label(glyph(Icon::Truck) + " Next box", theme::small, theme::white);
    const Label countdown = wait.label("", theme::body + 2, theme::gold);
    scene.manager.countdownText = countdown;

    const auto compact = [](const Piece<Button>& way) {
        way.object().child("Label").get<Text>().size = 13;
        return way.padding(6, 0).gap(2);
    };
    const Panel ways = offer.row(3).named("Ways");
    const Ref<Button> skipForEnergy =
        compact(ways.button("Skip " + glyph(Icon::Energy) + "2", Icon::None, theme::orange))
            .named("SkipForEnergy")
            .bind(store, &UIManager::UseEnergyToskiptime);
    compact(ways.adButton("Skip")).named("SkipForVideo").bind(store, &UIManager::ShowVideoToskiptime);

    // The countdown stops where it stood when the wait is skipped: the skip is seen in what takes the buttons' place.
    const Panel done = offer.row(3).named("Skipped").height(theme::touch).padding(6, 0).hidden();
    done.badge(Icon::Check, 22, theme::green);
    done.label("Box delivered", 13, theme::white);
    // Greyed while there is too little energy, rather than taking a tap that does nothing.
    offer.object().add<EveryFrame>([&store, ways, done, countdown, skipForEnergy] {
        const bool skipped = store.hasReward;
        skipForEnergy->interactable = store.canSkipForEnergy();
        ways.object().setShown(!skipped);
        done.object().setShown(skipped);
        countdown->color = skipped ? theme::faded(theme::gold, 0.45f) : theme::gold;
    });
}

} // namespace pantry
