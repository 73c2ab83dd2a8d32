#pragma once

#include "game/bicycle/BicycleController.h"

#include <optional>

namespace pantry::TarvoScripts {

/// Ridden nose first into something flat, such as a shop window or the front of a bench, the bicycle would stay
/// pinned there, for its back wheel will not slide sideways; met at a slant, it would grind along the face at a
/// crawl, too slow to steer. While it pushes at a face, it walks its back wheel round the front instead, until it is
/// slanted enough to ride along the face: towards where it is steered or, held straight, towards the way it already
/// slants, and to the right when it meets the face dead square. It sits after the controller, on the frame.
class SlidesOffFaces final : public Component {
public:
    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onCollisionEnter(const Contact& contact) override { consider(contact); }
    void onCollisionStay(const Contact& contact) override { consider(contact); }

private:
    /// What the front presses on.
    struct Face {
        Vec3 pivot;
        float squareYaw; ///< The heading that meets it square on.
        float age = 0;   ///< Seconds since it was last felt.
    };

    /// What the nose itself touches, such as the fences that keep it out of places, which casts pass through.
    void consider(const Contact& contact);

    /// The last second of turning one way.
    struct Swing {
        float fromYaw;
        bool rightwards;
        float seconds = 0;
    };

    Ref<BicycleController> controller;
    std::optional<Face> face;
    std::optional<Swing> swung;
    bool jammed = false;
    float pinnedFor = 0; ///< Seconds.
};

} // namespace pantry::TarvoScripts
