#pragma once

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "engine/core/World.h"
#include "engine/ui/Widget.h"

namespace pantry {

/// Marks a banner ad in the top left corner.
class CornerBanner : public Component {
public:
    static inline PerRun<int> showing{0};
    /// What lies over the corner now, such as the notice of an ad to come: while it shows, no banner there is drawn.
    static inline Ref<Object> cover;

    /// Draws every banner of the corner, or none while `over` lies there.
    static void fadeAll(Object* over) {
        cover = over;
        for (CornerBanner* banner : world().findAll<CornerBanner>())
            banner->object().get<Widget>().opacity = over ? 0 : 1;
    }

    void onEnable() override {
        ++*showing;
        object().get<Widget>().opacity = cover && cover->isActive() ? 0 : 1;
    }
    void onDisable() override { --*showing; }
};

/// Shows a spacer for as long as there is such a banner, so that what shares the corner moves out of its way.
class BannerRoom : public Component {
public:
    Ref<Object> spacer;

    void onLateFrame() override { spacer->setShown(*CornerBanner::showing > 0); }
};

} // namespace pantry
