#include "content/screens/SaveNoticeScreen.h"

#include "content/screens/Screen.h"
#include "game/hud/SaveNotice.h"

namespace pantry {

void buildSaveNotice() {
    const Screen screen("SaveNotice", theme::order::notices);
    screen.object().keepAcrossScenes();
    const Panel card = screen.card("Card").width(250).at(anchors::top, {52, 56}).appears({0, -30}).hidden();
    card.badge(Icon::Warning, 30, theme::orange);

    auto& notice = screen.object().add<SaveNotice>();
    notice.panel = card;
    notice.message = card.paragraph("");
    card.button("OK", Icon::Check).named("DismissSaveNotice").hides(card);
}

} // namespace pantry
