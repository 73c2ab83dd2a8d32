/*
 * Plays a sound on each press of the button beside it, through a listener added on enabling.
 */
#include "game/sound/ClickSound.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/sound/SoundHandler.h"

namespace pantry {

void ClickSound::onEnable() {
    // Chosen once per enabling, so a later change of `SFX` is heard only after the component is
    // enabled again.
    const SoundClips clip = SFX == SoundEffect::Back     ? SoundClips::Back
                            : SFX == SoundEffect::Active ? SoundClips::Select
                                                         : SoundClips::Button;
    object().get<Button>().onClick.listen(*this, [clip] { playEffect(clip); });
}

void ClickSound::onDisable() {
    if (auto* button = object().find<Button>())
        button->onClick.clear();
}

} // namespace pantry
