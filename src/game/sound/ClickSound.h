#pragma once

#include "engine/core/Component.h"

namespace pantry {

/// Gives the button on its object a sound. Disabling it removes every listener that code has added to that button.
class ClickSound : public Component {
public:
    enum class SoundEffect { Click, Back, Active };

    SoundEffect SFX = SoundEffect::Click;

    void onEnable() override;
    void onDisable() override;
};

} // namespace pantry
