/*
 * Takes the next storage notice only while the panel is closed, so an open message isn't
 * overwritten.
 */
#include "game/hud/SaveNotice.h"

#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"

namespace pantry {

void SaveNotice::onFrame() {
    if (panel->isShown())
        return;
    if (const auto notice = storage().takeNotice()) {
        message->text = *notice;
        panel->show();
    }
}

} // namespace pantry
