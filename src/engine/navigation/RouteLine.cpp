/*
 * Redraws the line from an object to its destination every late frame, while searching for the
 * route far less often. Between searches the stored corners are reused with fresh ends, and the
 * inner ones are rounded into `drawn`, which is then handed to the view.
 */
#include "engine/navigation/RouteLine.h"

#include "engine/core/Object.h"
#include "engine/render/MeshView.h"

namespace pantry {
namespace {

/// Between searches only the line's two ends move.
constexpr float searchPeriod = 0.1f;
constexpr int piecesPerCorner = 5;

// Draws a quadratic curve with the corner as its control point. Each end takes at most 45% of its
// leg, so the curves at both ends of a leg can't overlap: on a leg of 1 with radius 1, 0.1 stays
// straight.
void appendRounded(std::vector<Vec3>& line, Vec3 before, Vec3 corner, Vec3 after, float radius) {
    const auto towards = [&](Vec3 other) {
        return corner + normalizedOrZero(other - corner) * std::min(radius, glm::distance(other, corner) * 0.45f);
    };
    const Vec3 in = towards(before);
    const Vec3 out = towards(after);
    for (int i = 0; i <= piecesPerCorner; ++i) {
        const float t = float(i) / piecesPerCorner;
        line.push_back(blend(blend(in, corner, t), blend(corner, out, t), t));
    }
}

/// A route from off the map first heads straight for it. Joining it at a slant looks like the way one would go.
void easeOntoMap(std::vector<Vec3>& corners, Vec3 nearestOnMap) {
    if (corners.size() < 3 || glm::distance(corners[1], nearestOnMap) > 0.02f)
        return;
    const Vec3 onward = corners[2] - corners[1];
    // Starting 2 off the map with 10 to go on the next leg, the entry slides 4 along it; with only
    // 3 to go it stops at 2.7, short of the next corner.
    const float slant = std::min(2 * glm::distance(corners[0], corners[1]), glm::length(onward) * 0.9f);
    corners[1] += normalizedOrZero(onward) * slant;
}

} // namespace

void RouteLine::onLateFrame() {
    LineView& view = object().get<LineView>();
    drawn.clear();
    if (view.isEnabled() && destination) {
        const Vec3 from = level(object().position());
        const Vec3 to = level(destination->position());
        std::vector<Vec3>& corners = path.corners;
        // A destination that jumps by more than a metre doesn't wait for the period. The check for
        // emptiness must precede `back()`.
        if (gameClock().now >= nextSearch || corners.empty() || glm::distance(corners.back(), to) > 1) {
            path = navigation().findPath(from, to, travel);
            nextSearch = gameClock().now + searchPeriod;
            easeOntoMap(corners, navigation().nearestPoint(from, travel));
            navigation().skirtScenery(path);
        }
        corners.front() = from;
        corners.back() = to;

        drawn.push_back(from);
        // Written as `i + 1 < size` because `size - 1` would wrap round for an empty list.
        for (std::size_t i = 1; i + 1 < corners.size(); ++i)
            appendRounded(drawn, corners[i - 1], corners[i], corners[i + 1], cornerRadius);
        drawn.push_back(to);
    }
    view.points = drawn;
}

} // namespace pantry
