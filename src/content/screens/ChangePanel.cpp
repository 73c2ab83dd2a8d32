/*
 * Builds the panel for paying out change: three sums on a display, and below them a drawer of
 * notes and coins. The panel, the drawer and the sums are handed to `PaymentHandler`, and each
 * press goes back to it, so no amount is worked out here. Panel and drawer both start hidden, each
 * on its own, so the sums can be on show without the drawer.
 */
#include "content/models/Checkout.h"
#include "content/screens/TradeScreens.h"
#include "engine/input/Keys.h"
#include "game/checkout/PaymentHandler.h"

namespace pantry {
namespace {

constexpr float gap = 3;
constexpr SoundClips silent = SoundClips::Click; // Notes and coins make their own sound.

// Returns the number's label alone. With `addsSign` the dollar sign is a separate label after it,
// so the number is set bare; without it, a sign appears only if the text brings one.
Label addSum(const Panel& display, std::string name, Color color, float size, bool addsSign) {
    const Panel line = display.row(0).wide();
    line.label(std::move(name), 13, theme::faded(theme::white, 0.8f)).grow().align(anchors::left);
    const Label sum = line.label("0.00", size, color);
    if (addsSign)
        line.label("$", size, color);
    return sum;
}

// The press handler copies the view, not the characters, and holds `payment` by reference, so both
// must outlive the button. That is why callers pass an entry of the handler's own lists and not a
// local string.
Piece<Button> addMoney(const Panel& row, PaymentHandler& payment, std::string_view denomination, std::string words,
                       Color color) {
    return row.button(std::move(words), Icon::None, color, silent)
        .named(std::string(denomination))
        .width(theme::touch)
        .padding(0, 0)
        .bind(payment, [&payment, denomination] { payment.Cash_Button(denomination); });
}

} // namespace

void buildChangePanel(const Panel& screen, PaymentHandler& payment) {
    const Panel panel = screen.card("Change").padding(6, 8).gap(5).hidden().appears({60, 0});
    panel.at(anchors::bottomRight, {-5, -5});
    payment.Cash_Panel = panel;

    const Panel display = panel.tile(theme::darker(theme::teal, 0.88f)).wide().padding(10, 4).gap(0);
    payment.txt_ReciviedAmmount = addSum(display, "Received", theme::white, theme::body, true);
    payment.txt_ChangeCashAmmount = addSum(display, "Change due", theme::gold, theme::large, true);
    payment.txt_GiveCashAmmount = addSum(display, "You are giving", theme::white, theme::large, false);

    const Panel drawer = panel.column(gap).named("Drawer").hidden();
    payment.CashPayment_Panel = drawer;
    const Panel notes = drawer.row(gap);
    const Panel coins = drawer.row(gap);
    // One index walks both lists, and the coin's caption is the note's number with another sign:
    // "5" gives "$5" and "5¢". So `coins` needs an entry to match each note.
    for (int i = 0; i < int(PaymentHandler::notes.size()); ++i) {
        const std::string value(PaymentHandler::notes[i]);
        addMoney(notes, payment, PaymentHandler::notes[i], "$" + value, models::noteColor(i))
            .object()
            .get<Image>()
            .radius = 5;
        const Color metal = theme::darker(models::coinColor(i), 0.12f);
        addMoney(coins, payment, PaymentHandler::coins[i], value + "¢", metal).object().get<Image>().radius = 22;
    }

    const Panel actions = drawer.row(gap).wide();
    // As wide as two money buttons and the gap between them, so its edge lines up with the columns
    // above.
    actions.button("Undo", Icon::Undo, theme::orange, SoundClips::Back)
        .width(2 * theme::touch + gap)
        .key(keys::backspace)
        .bind(payment, &PaymentHandler::UndoCash);
    actions.button("Give", Icon::Check).grow().key(keys::enter).bind(payment, &PaymentHandler::OnBill);
}

} // namespace pantry
