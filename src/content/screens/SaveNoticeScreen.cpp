/*
 * Puts a hidden dialog on a canvas that outlasts scene changes and gives the dialog and its empty
 * paragraph to a SaveNotice component to work with; OK hides it again.
 */
#include "content/screens/SaveNoticeScreen.h"

#include "content/screens/Screen.h"
#include "game/hud/SaveNotice.h"

namespace pantry {

void buildSaveNotice() {
    const Screen screen("SaveNotice", theme::order::notices);
    screen.object().keepAcrossScenes();
    const Dialog card = screen.dialog("SaveTrouble", "Saved game", 280);
    card.badge(Icon::Warning, 52, theme::orange);

    auto& notice = screen.object().add<SaveNotice>();
    notice.panel = card;
    notice.message = card.paragraph("");
    card.button("OK", Icon::Check).width(120).named("DismissSaveNotice").hides(card);
}

} // namespace pantry
