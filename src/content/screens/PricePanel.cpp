/*
 * Builds the dialog in which the player sets the price of one product. The helpers lay out the
 * product, its figures, the price chooser and the energy cost, and store the widgets in
 * GameplayUI, whose ClickToChange handles the stepped changes. The close button and "OK" both
 * bring back the movement and camera controls.
 */
#include "content/screens/Hud.h"

#include "content/scenes/Gameplay.h"
#include "engine/core/NumberText.h"
#include "engine/core/Watchers.h"
#include "engine/input/Keys.h"
#include "engine/storage/Prefs.h"
#include "game/hud/GameplayUI.h"

namespace pantry {
namespace {

// Ten times the slider's step of 0.01: the buttons and arrow keys are for quick changes, the
// slider for fine ones.
constexpr float priceStep = 0.1f;

/// The panel prices one product at a time, so that product's tile is also the only one to choose from.
void addProductTile(GameplayUI& hud, const Panel& parent) {
    const Panel holder = parent.column().named("Product");
    const Piece<Button> tile = holder.tileButton("Choice").size(112, 88).gap(0);
    hud.img_changeProduct_panel = tile.picture({}, 58);
    hud.txt_ProductName = tile.label("").named("Name");
    // The lists hold a single entry, at index 0. The picture and name in them are the same widgets
    // as in the two fields above, so those fields must be set first.
    hud.PriceProduct = {holder};
    hud.btn_PriceProduct = {tile};
    hud.img_ChangeProduct = {hud.img_changeProduct_panel};
    hud.txt_productName = {hud.txt_ProductName};
}

void addFigures(GameplayUI& hud, const Panel& parent) {
    const Panel figures = parent.tile(theme::sand).grow().tall().padding(10, 6).gap(5);
    hud.txt_ProductPrice_panel = figures.moneyFigure("Your cost", theme::ink, Icon::Box);
    hud.txt_MarketPrice_panel = figures.moneyFigure("Market price", theme::ink, Icon::Shop);
    hud.txt_ProfitProduct_panel = figures.moneyFigure("Profit", theme::gain, Icon::TrendUp);
}

void addChooser(GameplayUI& hud, const Dialog& card) {
    const Panel price = card.row(2).named("Price");
    // The sign has a label of its own, so the value beside it is a bare number.
    price.label("$", theme::large, theme::muted);
    hud.txt_PriceUpator_panel = price.label("0.00", theme::huge).named("Value").height(30);

    const Panel line = card.row(4).wide();
    line.iconButton("Lower", Icon::Minus).key(keys::left).bind(hud, [&hud] { hud.ClickToChange(-priceStep); });
    hud.slider_priceUpdator = line.slider("PriceSlider", 0, 1, 0.01f);
    line.iconButton("Raise", Icon::Plus).key(keys::right).bind(hud, [&hud] { hud.ClickToChange(priceStep); });
}

/// A steep price costs energy, and "OK" does nothing for a player who lacks it.
void addEnergyCost(GameplayUI& hud, const Panel& parent) {
    const Panel pill = parent.pill(theme::sand).height(32);
    const Label words = pill.label("", 13);
    pill.icon(Icon::Energy, 18, theme::blue);
    const Label amount = pill.label("0", theme::body + 2).named("EnergyCost");
    hud.EnergyUpdateText = amount;
    // Reads the cost back from the label each frame, and text that is no number counts as 0. With
    // 2 energy a cost of 3 is lacking; with 3 energy it is not, as only a greater cost counts, and
    // the words become "A steep price costs".
    pill.object().add<EveryFrame>([words, amount] {
        const float cost = parseNumber(amount->text).value_or(0);
        const bool lacking = cost > prefs().getFloat("Energy");
        words->text = lacking ? "Not enough energy" : cost > 0 ? "A steep price costs" : "Energy cost";
        words->color = lacking ? theme::loss : theme::muted;
    });
}

} // namespace

void addPricePanel(Gameplay& scene, const Panel& canvas) {
    GameplayUI& hud = scene.hud;
    const Dialog card = canvas.dialog("PricePanel", "Set the price", 350);
    card.body().gap(6).widget().offset.y = -20; // Leaves room for the information below.
    hud.PriceSet_Panel = card;
    // Every button that leaves the dialog has to pass through here, or the player would be back in
    // the shop without these controls.
    const auto givingControlsBack = [&](const Piece<Button>& button) {
        return button.shows(hud.MovementRegion).shows(hud.CamMovement);
    };
    givingControlsBack(card.closeButton());

    const Panel summary = card.row(8).wide();
    addProductTile(hud, summary);
    addFigures(hud, summary);
    addChooser(hud, card);

    const Panel foot = card.row().wide();
    addEnergyCost(hud, foot);
    foot.spacer();
    hud.btn_UpdatePrice = givingControlsBack(foot.button("OK", Icon::Check).width(124).key(keys::enter));
}

} // namespace pantry
