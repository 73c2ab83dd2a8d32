#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace pantry {

class Object;

/// Where a ray first meets a drawn surface, people and see-through things aside. A ray that starts inside something
/// drawn solid meets the back of one of its faces first.
struct DrawnHit {
    float distance = 0;
    Vec3 normal{}; ///< Of the face, out of its drawn side.
    bool fromInside = false;
    std::string name;
};
std::optional<DrawnHit> firstDrawnHit(const Ray& ray, float maxDistance, const Object* ignore = nullptr);

} // namespace pantry
