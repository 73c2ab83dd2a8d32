#pragma once

#include "engine/core/Object.h"
#include "engine/render/MeshView.h"

namespace pantry {

/// A person as the cameras draw them, for tests that fade people: the body and its shadow, and a basket in hand.
struct DrawnPerson {
    Ref<SkinnedMeshView> body;
    Ref<BlobShadow> shadow;
    Ref<MeshView> basket;

    explicit DrawnPerson(Object& person) {
        Object& model = person.addChild("Model");
        body = model.add<SkinnedMeshView>();
        shadow = model.add<BlobShadow>();
        basket = model.addChild("Hand").addChild("Basket").add<MeshView>();
    }
    float opacity() const { return body->tint.a; }
    bool allShown() const {
        return body->tint == colors::white && basket->tint == colors::white && !basket->seeThrough &&
               shadow->strength == BlobShadow().strength;
    }
    /// Gone, and what they hold and their shadow with them.
    bool noneShown() const { return body->tint.a == 0 && basket->tint.a == 0 && shadow->strength == 0; }
    /// Seen through as much as the body, what they hold, and their shadow.
    bool fadedAlike() const {
        return std::abs(basket->tint.a - body->tint.a) < 1e-4f &&
               std::abs(shadow->strength - BlobShadow().strength * body->tint.a) < 1e-4f &&
               (body->tint.a >= 1 || basket->seeThrough);
    }
};

} // namespace pantry
