#pragma once

#include "engine/core/Component.h"

namespace pantry {

/// Sends a new player straight to the shop, and everyone else to the main menu.
class SplashScript : public Component {
public:
    void Load_Scene();
};

} // namespace pantry
