#pragma once

#include "game/bicycle/BicycleController.h"

#include <optional>

namespace pantry::TarvoScripts {

/// Ridden nose first into something flat, such as a shop window or the front of a bench, the bicycle would stay
/// pinned there, for its back wheel will not slide sideways. Steered while it pushes, it walks its back wheel round
/// the nose instead, until it is slanted enough to slide along the face as it does round a post. It sits after the
/// controller, on the frame.
class SlidesOffFaces final : public Component {
public:
    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onCollisionEnter(const Contact& contact) override { consider(contact); }
    void onCollisionStay(const Contact& contact) override { consider(contact); }

private:
    void consider(const Contact& contact);

    Ref<BicycleController> controller;
    std::optional<Vec3> pressedAt; ///< Where the nose met a face square on in the last step.
    float pinnedFor = 0;           ///< Seconds.
};

} // namespace pantry::TarvoScripts
