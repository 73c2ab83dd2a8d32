/*
 * Builds the card machine's keypad, on which the player types the amount to charge. The display
 * repeats the amount due and shows what has been typed, while the keys pass their symbols and
 * commands to PaymentHandler, which keeps the entry. payment.txt_PayableAmmount has to be set
 * before this runs, because the display echoes it.
 */
#include "content/screens/TradeScreens.h"
#include "content/screens/Wiring.h"
#include "engine/input/Keys.h"
#include "game/checkout/PaymentHandler.h"

namespace pantry {

void buildKeypad(const Panel& screen, PaymentHandler& payment) {
    constexpr float keyWidth = 54, gap = 3;
    constexpr SoundClips silent = SoundClips::Click; // The card machine beeps by itself.

    const Panel pad = screen.card("Keypad").padding(7, 8).gap(gap).hidden().appears({60, 0});
    pad.at(anchors::bottomRight, {-theme::margin, -5});
    payment.Card_Panel = pad;

    const Panel display = pad.tile(theme::darker(theme::teal, 0.88f)).flow(Flow::Row).wide().height(40).padding(8, 0);
    const Panel prompt = display.column(-2).align(anchors::left);
    prompt.label("Type in", theme::small, theme::faded(theme::white, 0.8f));
    addEcho(prompt.object(), payment.txt_PayableAmmount, prompt.label("", theme::body, theme::gold));
    payment.txt_CardAmmount = display.label("0.00", 26, theme::white).grow().align(anchors::right);

    const Panel digits = pad.grid(3, gap);
    // The order of the symbols is the layout: nine digits fill three rows of three, then the
    // point, the zero and the Delete key added after the loop make up the fourth.
    for (const char symbol : std::string_view("123456789.0")) {
        const std::string words(1, symbol);
        // Much of the world writes a comma for the decimal point.
        const int alsoStruckBy = symbol == '.' ? ',' : keys::none;
        const auto key =
            digits.button(words, Icon::None, theme::blue, silent).width(keyWidth).key(symbol, alsoStruckBy);
        // The symbol is captured by copy, since the loop's string is gone when the key is pressed.
        key.bind(payment, [&payment, words] { payment.Card_Buttons(words); });
        key.object().findBelow<Text>()->size = 22;
    }
    digits.iconButton("Delete", Icon::Backspace, theme::orange, SoundClips::CardButton)
        .width(keyWidth)
        .key(keys::backspace)
        .bind(payment, &PaymentHandler::RemoveLastChar);

    // Three keys of 54 and two gaps of 3 make the pad 168 wide. Clear takes 54 and a gap, and
    // Charge grows into the remaining 111.
    const Panel actions = pad.row(gap).wide();
    actions.iconButton("Clear", Icon::Close, theme::red, SoundClips::CardButton)
        .width(keyWidth)
        .bind(payment, &PaymentHandler::OnClearButtonClick);
    actions.button("Charge", Icon::Card).padding(6, 0).grow().key(keys::enter).bind(payment, &PaymentHandler::OnBill);
}

} // namespace pantry
