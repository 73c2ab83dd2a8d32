/*
 * Builds the screen where the player looks over the characters, buys one or takes one on, and ties
 * it to a Garage. Widgets are made once and their handles stored in Garage fields, while presses
 * go back to Garage methods. The chosen character is shared through garage.ActivePlayerIndex: the
 * name, the story, the affordability check and the portrait in the congratulations look it up when
 * they run, so they follow the selection without being rebuilt. The garage is captured by
 * reference throughout, so it has to outlive these widgets.
 */
#include "content/screens/Hud.h"
#include "content/screens/MenuScreens.h"
#include "content/screens/Wiring.h"
#include "content/sounds/Jingle.h"
#include "content/sounds/Sounds.h"
#include "content/tuning/Staff.h"
#include "engine/core/NumberText.h"
#include "engine/input/Keys.h"
#include "game/menus/Garage.h"
#include "game/menus/PanelBehaviours.h"
#include "game/state/SaveSystem.h"

namespace pantry {
namespace {

// Shared by the character tiles and the first-person button, so that they line up as equal
// squares.
constexpr float tileSize = 64;

// The cash is read from SaveSystem and not from a figure held by the garage, so the pill follows
// the saved balance. Close, or Escape, hides the garage's whole object and not just the page.
void addTopRow(Garage& garage, const Panel& page) {
    const Panel row = page.row().at(anchors::topRight, {-theme::margin, 4});
    keepWritten(*addCashPill(row), [] { return toFixed(SaveSystem::cents()); });
    row.iconButton("Close", Icon::Close, theme::red, SoundClips::Back).key(keys::escape).hides(garage.object());
}

void addCandidates(Garage& garage, const Panel& page) {
    const Panel column = page.card("Candidates").padding(7, 8).gap(7).appears({-40, 0});
    column.at(anchors::left, {theme::margin, 22});
    // HL and Lock are filled in loop order, so entry i of both belongs to character i, the number
    // that OnClickPlayer receives. Adding a tile out of order would light or lock the wrong
    // character.
    for (int i = 0; i < Garage::characterCount; ++i) {
        const Piece<Button> tile = addCharacterTile(column, i, tileSize);
        // The index is copied, for the loop variable is gone by the time the tile is pressed.
        tile.bind(garage, [&garage, i] { garage.OnClickPlayer(i); });
        garage.HL.emplace_back(tile.object().child("Highlight"));
        const Piece<Image> lock = tile.badge(Icon::Lock, 24, theme::ink).named("Lock").at(anchors::bottomRight, {3, 2});
        lock->border = 1.5f;
        garage.Lock.push_back(lock);
    }

    const Piece<Button> eyes = column.tileButton("FirstPerson", theme::sand).size(tileSize, tileSize).padding(2, 2);
    eyes.gap(0).bind(garage, &Garage::FPS).icon(Icon::Eye, 22, theme::teal);
    eyes.label("First\nperson", theme::small);
    // The lessons steer the camera behind the character.
    column.object().add<ButtonHandler>().Buttons = {eyes};
}

// Starts hidden and hangs on the page, not on the details card. Both buy buttons share this one
// note.
Panel addRefusal(const Panel& page) {
    const Panel note = page.pill(theme::red).named("TooDear").padding(14, 8).hidden().appears();
    note.at(anchors::bottom, {-30, -16}).icon(Icon::Wallet, 20, theme::white);
    note.label("Not enough cash", theme::body, theme::white);
    note.object().add<DisableDelay>();
    return note;
}

// The words end in a dollar sign and the gap is 0 because addFigure later sets the price right
// behind them: "Buy $" and "50" read as "Buy $50".
Piece<Button> addBuyButton(Garage& garage, const Panel& parent, const Panel& refusal) {
    const Piece<Button> buy = parent.button("Buy $", Icon::Cart).named("Buy").wide().gap(0);
    buy.object().child("Icon").get<Widget>().offset.x = -4;
    return buy.bind(garage, [&garage, refusal] {
        // Affordability is settled before OnclickBuy runs, so a purchase that lowers the balance
        // can't bring up the refusal. An affordable choice also clears a note left from an earlier
        // press. The note doesn't stop the call: OnclickBuy runs either way.
        refusal.object().setShown(!garage.canAfford(garage.ActivePlayerIndex));
        garage.OnclickBuy();
    });
}

/// Adds to a button's words, in the same lettering.
Label addFigure(const Piece<Button>& button) {
    // Size, outline and offset are taken from the button's own label, so a restyled button keeps
    // its figure matching without a change here.
    const Object& words = button.object().child("Label");
    const Label figure = button.caption("", words.get<Text>().size).named("Figure");
    figure->outlineColor = words.get<Text>().outlineColor;
    figure.widget().offset = words.get<Widget>().offset;
    return figure;
}

// Makes the alternatives for one character: already owned, for sale, several videos, or a single
// video. They go into separate Garage fields, and the choice between them isn't made here.
void addOffers(Garage& garage, const Panel& card, const Panel& refusal) {
    const Panel owned = card.column().named("Owned").wide();
    garage.Owned = owned;
    const Panel badge = owned.row(3);
    badge.icon(Icon::CheckCircle, 18, theme::gain);
    badge.label("Unlocked", 14, theme::gain);
    owned.button("Hire", Icon::Check).wide().bind(garage, &Garage::OnclickOwned);

    const Piece<Button> buy = addBuyButton(garage, card, refusal);
    garage.BuyButton = buy;
    garage.Price = addFigure(buy);

    const Panel series = card.column().named("ManyVideos").wide();
    garage.RVUnlock = series;
    const Piece<Button> watch = series.adButton("Watch").wide().padding(4, 0);
    garage.WatchRewardText = addFigure(watch.bind(garage, &Garage::OnClickGetRewardonWatch));

    // With no videos to watch, this character is for sale like any other.
    const Panel single = card.column().named("OneVideo").wide();
    garage.OneTimeWatchBttn = single;
    const Piece<Button> unlock = single.adButton("Unlock").wide().bind(garage, &Garage::OnClickGetRewardonWatch);
    const Piece<Button> buyInstead = addBuyButton(garage, single, refusal);
    // The second buy button repeats the text of the first, so a price has to be written in one
    // place, garage.Price. That field is set further up, before this function can read it.
    keepWritten(*addFigure(buyInstead), [&garage] { return garage.Price->text; });
    showInPlaceOf(unlock.object(), buyInstead.object());
}

void addDetails(Garage& garage, const Panel& page) {
    const Panel refusal = addRefusal(page);
    const Panel card = page.card("Details").width(156).padding(10, 12).gap(7).appears({60, 0});
    card.at(anchors::right, {-theme::margin, 14});
    keepWritten(*card.label("", 24, theme::teal).named("Name"),
                [&garage] { return garage.Name[garage.ActivePlayerIndex]; });
    // The fixed height keeps the divider and the offers in place whether a story is short or long.
    // Name and tuning::staff are read with the same index, so their characters must be in the same
    // order.
    keepWritten(*card.paragraph("", 13, theme::muted).named("Story").height(52),
                [&garage] { return tuning::staff[garage.ActivePlayerIndex].story; });
    card.divider();
    addOffers(garage, card, refusal);
}

// Portraits for all characters are made up front and stacked in one frame. When the frame is
// shown, showOnly picks the one at ActivePlayerIndex, so that index must be right before the
// dialog opens.
void addCongratulations(Garage& garage, const Screen& screen) {
    const Dialog card = screen.dialog("Congratulations", "Congratulations!", 300);
    garage.CongratsPanel = card;
    card.body().blocking(false).gap(8);
    card.root().object().add<PointerClick>();
    addJingle(card.object(), sounds::levelUp());

    const Panel row = card.row(6);
    row.icon(Icon::Star, 44, theme::gold).widget().angle = -15;
    const Piece<Image> frame = row.plate({112, 112}, theme::gold, 16);
    frame->sheen = 0.4f;
    row.icon(Icon::Star, 44, theme::gold).widget().angle = 15;
    std::vector<Ref<Object>> faces;
    faces.reserve(Garage::characterCount);
    for (int i = 0; i < Garage::characterCount; ++i)
        faces.push_back(addPortrait(frame, i, 106).at(anchors::bottom));
    frame.object().add<Visibility>().shown = {garage, [&garage, faces] { showOnly(faces, garage.ActivePlayerIndex); }};

    garage.CongratsText = card.label("", theme::large + 2, theme::teal).wide();
    card.button("Great!", Icon::Check).width(140).key(keys::escape).hides(card);
}

} // namespace

// The screen is given the garage's own object, the one that Close hides, so the page and its
// shield come and go together. The shield spans the screen and blocks presses, which would
// otherwise reach whatever lies behind the garage.
void buildGarageScreen(Garage& garage) {
    const Screen screen("GarageScreen", theme::order::garage, &garage.object());
    const Panel shield = screen.group("Shield").blocking();
    shield->coversScreen = true;
    shield.object().add<IPointerClick>();

    const Panel page = screen.group("GaragePanel");
    garage.Panel = page;
    addTopRow(garage, page);
    addCandidates(garage, page);
    addDetails(garage, page);
    addCongratulations(garage, screen);
}

} // namespace pantry
