#pragma once

#include "engine/core/Component.h"

namespace pantry {

/// Asks for the banner when its object appears, and again when it goes.
class ShowBanner : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

} // namespace pantry
