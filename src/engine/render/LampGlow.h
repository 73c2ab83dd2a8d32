#pragma once

#include "engine/core/Listed.h"

#include <functional>

namespace pantry {

/// Lights whatever moves as the scenery around it was lit when it was modelled.
class LampGlow : public Listed<LampGlow> {
public:
    /// From 0 to 1, with the meaning of `Vertex::indoor`.
    using Map = std::function<float(Vec3)>;

    explicit LampGlow(Map map) : map(std::move(map)) {}

    static float at(Vec3 point) { return allRunning().empty() ? 0 : allRunning().front()->map(point); }

private:
    Map map;
};

} // namespace pantry
