#pragma once

#include "engine/core/Component.h"

namespace pantry::TarvoScripts {

/// Reports a value for as long as the widget of its object is pressed.
class MobileButtonHandler : public Component {
public:
    int direction = 0;
    int buttonPressed = 0;

    void onPointerDown() override { buttonPressed = direction; }
    void onPointerUp() override { buttonPressed = 0; }
};

} // namespace pantry::TarvoScripts
