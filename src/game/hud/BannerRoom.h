#pragma once

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"

namespace pantry {

/// Marks a banner ad in the top left corner.
class CornerBanner : public Component {
public:
    static inline PerRun<int> showing{0};

    void onEnable() override { ++*showing; }
    void onDisable() override { --*showing; }
};

/// Shows a spacer for as long as there is such a banner, so that what shares the corner moves out of its way.
class BannerRoom : public Component {
public:
    Ref<Object> spacer;

    void onLateFrame() override { spacer->setShown(*CornerBanner::showing > 0); }
};

} // namespace pantry
