/*
 * Builds the gameplay scene by passing one Gameplay through a fixed chain of builders. addManagers
 * makes the managers and binds Gameplay's references to them; the builders then work through those
 * references and can look up earlier objects with named. The order of the chain is therefore an
 * order of dependency. The catalogue outlives the scene: a static Ref finds it again on the next
 * visit.
 */
#include "content/scenes/Gameplay.h"

#include "content/delivery/Delivery.h"
#include "content/scenes/GarageScene.h"
#include "content/scenes/Players.h"
#include "content/scenes/Services.h"
#include "content/screens/Hud.h"
#include "content/screens/MenuScreens.h"
#include "content/shop/Goods.h"
#include "content/shop/ShopFloor.h"
#include "content/shop/Trade.h"
#include "content/town/Town.h"
#include "content/tutorial/Tutorial.h"
#include "game/delivery/DliveryController.h"
#include "game/hud/GameplayUI.h"
#include "game/hud/ShowMsgHandler.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/state/MarketProducts.h"
#include "game/state/ScenePieces.h"

namespace pantry {
namespace {

/// The catalogue is made once, and keeps its prices from one visit to the shop to the next.
MarketProducts& catalogueOfThisRun() {
    static Ref<MarketProducts> catalogue;
    if (!catalogue) {
        catalogue = world().add("Catalogue").add<MarketProducts>();
        catalogue->object().keepAcrossScenes();
        fillCatalogue(*catalogue);
    }
    return *catalogue;
}

/// They come before everything else, whose call points reach for them.
Gameplay addManagers() {
    MarketProducts& catalogue = catalogueOfThisRun();
    Object& managers = world().add("Managers");
    Gameplay scene{.catalogue = catalogue,
                   .registry = managers.add<GameReferance>(),
                   .manager = managers.add<GameManager>(),
                   .hud = managers.add<GameplayUI>(),
                   .objectives = managers.add<ShowMsgHandler>(),
                   .delivery = managers.add<DliveryController>(),
                   .managers = managers};
    scene.manager.marketItems = scene.hud.marketProduct = scene.delivery.marketProducts = catalogue;
    world().checkBuild(checkScenePieces);
    return scene;
}

} // namespace

Object& Gameplay::named(std::string_view name) const {
    // Roots of the scene under construction are still inactive, which tells them from kept ones
    // such as the catalogue. A lookup therefore works only during building, and the first match in
    // root order wins.
    const auto isOurs = [](const Object* root) { return !root->isActive(); }; // Kept objects are active already.
    for (Object* root : world().roots())
        if (Object* found = isOurs(root) ? root->findBelow(name) : nullptr)
            return *found;
    throw std::logic_error(fmt::format("the scene has no \"{}\" yet", name));
}

void buildGameplayScene() {
    addServices();
    Gameplay scene = addManagers();
    bindDayAndNight(buildTown(), scene.manager);
    buildHud(scene);
    buildPlayers(scene);
    buildShopFloor(scene);
    buildTrade(scene);
    buildDelivery(scene);
    // The objects "Messages", "GarageButton" and "PromoCharacter" must exist by now, or named
    // throws. The garage also lists the canvases shown so far, so moving a builder across this
    // line can change what it hides.
    buildShopGarage(scene);
    buildSettings(scene);
    buildTutorial(scene);
}

} // namespace pantry
