/*
 * Builds the page where licences are bought, one tile for each entry of the table below. A tile
 * shows the goods its licence covers and a line on where the player stands, which is worked out
 * afresh every frame from the licence tier and the cash. Buying itself is left to GameManager,
 * which also receives the buttons and their price texts.
 */
#include "content/models/Products.h"
#include "content/scenes/Gameplay.h"
#include "content/screens/TradeScreens.h"
#include "content/screens/Wiring.h"
#include "content/tuning/Catalogue.h"
#include "engine/core/NumberText.h"
#include "game/hud/GameplayUI.h"
#include "game/state/GameManager.h"
#include "game/state/SaveSystem.h"

namespace pantry {
namespace {

// A licence covers productCount entries of tuning::products, starting at firstProduct.
struct Licence {
    const char* title;
    int firstProduct;
    int productCount;
};

// The ranges join without gaps: 0 to 2, 3 to 8 and 9 to 14. The catalogue must therefore hold at
// least 15 products, or subspan runs past its end.
constexpr Licence licences[] = {{"1 · Corner shop", 0, 3}, {"2 · Grocer", 3, 6}, {"3 · Supermarket", 9, 6}};

int priceOf(int index) {
    return index * 100;
}

// Indices count from 0, so tier 1 owns index 0 only. For index 1, which costs 100, a player with
// 60 in cash is missing 40 and is told to earn it; with exactly 100 nothing is missing and the
// other words appear.
std::string standingOf(int index) {
    if (index < GameManager::licenceTier())
        return glyph(Icon::CheckCircle) + " Yours";
    const float missing = float(priceOf(index)) - SaveSystem::Cash();
    return missing > 0 ? fmt::format("Earn ${} more to buy it", toFixed(missing)) : "Lets you order and sell these";
}

Piece<Button> addLicence(GameManager& manager, const Panel& page, int index) {
    const Licence& licence = licences[index];
    const Panel tile = page.tile().flow(Flow::Row).wide().grow().padding(8, 2);
    const Panel about = tile.column(1).grow().align(anchors::left);
    about.label(licence.title, theme::body + 1);
    keepWritten(*about.label("", theme::small, theme::muted), [index] { return standingOf(index); });
    const Panel goods = about.row(-3);
    for (const auto& line : std::span(tuning::products).subspan(licence.firstProduct, licence.productCount))
        goods.picture(models::productPicture(line.kind), 31);

    const auto buy =
        tile.button(fmt::format("{} $", priceOf(index)), Icon::Licence).named(fmt::format("Licence {}", index + 1));
    buy.width(88).padding(4, 0).gap(2).bind(manager, [&manager, index] { manager.BuyLicense(index); });
    // The two lists are filled side by side, so a button and its price text share one position.
    manager.btn_Lisense.push_back(buy);
    manager.text_LisensePrice.emplace_back(buy.object().findBelow<Text>());
    return buy;
}

} // namespace

Panel buildLicencePage(Gameplay& scene, const Panel& body) {
    const Panel page = body.column(4).named("LicencePage").fill().padding(5, 3);
    for (int i = 0; i < int(std::size(licences)); ++i) {
        const Piece<Button> buy = addLicence(scene.manager, page, i);
        // The hand is made on the second pass, before the test below uses it. The third licence's
        // button then hides the same hand.
        if (i == 1)
            scene.hud.Purchasehand = buy.pointer("Purchasehand");
        if (i >= 1)
            buy.hides(scene.hud.Purchasehand);
    }
    return page;
}

} // namespace pantry
