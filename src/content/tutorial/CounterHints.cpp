/*
 * Builds the hints of the till: tapping hands over the unscanned goods, the place of payment and
 * the offered tender, and a label for the lesson's words. They are laid out for the counter's own
 * camera, and the tutor keeps the handles. All of them start hidden.
 */
#include "content/models/Checkout.h"
#include "content/scenes/Gameplay.h"
#include "content/tutorial/Pointers.h"
#include "content/tutorial/Tutorial.h"
#include "game/shop/OnScreenView.h"
#include "game/tutorial/Places.h"

namespace pantry {

void addCounterHints(const Classroom& room) {
    TutorailMadeBykelm& tutor = room.tutor;
    const OnScreenView& counter = *room.props.CashCounterView;
    const Screen canvas("CounterHints", theme::order::stations - 1, counter.ScreenCamera.get());
    const Panel screen = canvas.group("Hands");
    screen->coversScreen = true;

    // Decided at each call, so one hand serves both ways to pay: the change dish while
    // `CheckForCashOrCard` is set, the card machine otherwise.
    const auto payment = [&tutor, &counter] {
        using namespace models::checkout;
        return counter.object().toWorld(tutor.CheckForCashOrCard ? changeDish : cardMachine.position);
    };
    tutor.TapPointerhand = {addTapHint(screen, "AtGoods", places::unscannedGoods),
                            addTapHint(screen, "AtPayment", payment)};
    tutor.TapPointerPanel = addTapHint(screen, "TapPointerPanel", places::offeredTender);

    const Label words(canvas.plate({144, 26}, theme::glass, 14).named("PopUpInfoText").hidden().appears().object());
    Text& letters = words.object().add<Text>();
    letters.size = theme::body;
    letters.color = theme::gold;
    tutor.PopUpInfoText = words.at(anchors::bottomLeft, {theme::margin, -62});
}

} // namespace pantry
