/*
 * Turns elapsed time into a phase from 0 up to but not including 1, which picks one of several
 * meshes, so that the index stays within the list, or else rolls the object once a period.
 */
#pragma once

#include "content/town/Site.h"
#include "engine/core/Object.h"
#include "engine/render/MeshView.h"

namespace pantry::town {

/// Keeps a `Mover` going.
class Motion final : public Component {
public:
    explicit Motion(const Mover& mover) : mover(mover) {}

    void onFrame() override {
        phase = glm::fract(phase + frameTime() / mover.period);
        if (mover.frames.size() > 1)
            object().get<MeshView>().mesh = mover.frames.at(std::size_t(phase * float(mover.frames.size())));
        else
            object().setLocalRotation(euler(0, mover.spot.yaw, 360 * phase));
    }

private:
    Mover mover;
    float phase = 0;
};

} // namespace pantry::town
