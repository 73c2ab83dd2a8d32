/*
 * Lists suns from their creation, running or not, so the shadow setting can be read from all that
 * still exist; dead references are dropped whenever another is added.
 */
#include "engine/render/Atmosphere.h"

namespace pantry {

void Sun::onCreate() {
    std::erase_if(all, [](const Ref<Sun>& sun) { return !sun; });
    all.emplace_back(this);
}

bool Sun::anyCastsShadows() {
    return std::ranges::any_of(all, [](const Ref<Sun>& sun) { return sun && sun->shadows == Shadows::Soft; });
}

} // namespace pantry
