#pragma once

#include "engine/core/Object.h"
#include "engine/physics/Body.h"

namespace pantry::TarvoScripts {

/// Shows the stand while the body of its object is parked.
class KickStand : public Component {
public:
    Ref<Object> leg;

    void onFirstFrame() override { body = object().get<Body>(); }
    void onFrame() override { leg->setShown(body->isKinematic || body->frozen == FrozenAxes::all()); }

private:
    Ref<Body> body;
};

} // namespace pantry::TarvoScripts
