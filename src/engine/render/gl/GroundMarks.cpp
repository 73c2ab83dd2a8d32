/*
 * Draws the guide lines with their moving arrowheads, and the soft shadows under objects, as one
 * batch of flat shapes rebuilt on every draw. Ribbons go in first, then each line's arrowheads,
 * then the shadows. The batch tests depth but doesn't write it, so this order decides what blends
 * over what.
 */
#include "engine/render/gl/GroundMarks.h"

#include "engine/core/Object.h"
#include "engine/render/MeshView.h"

namespace pantry::gl {
namespace {

constexpr float shadowDrawDistance = 50;
constexpr float shadowFadeHeight = 3;
constexpr float arrowSpacing = 3;  ///< In widths of the ribbon.
constexpr float arrowSpeed = 1.5f; ///< Metres a second.

void addShadow(FlatShapes& shapes, const BlobShadow& shadow, const Viewpoint& viewpoint) {
    const Object& object = shadow.object();
    const Vec3 center = level(object.position()) + worldUp * shadow.groundHeight;
    const Vec2 radii = shadow.radii * object.scale().x * 1.2f;
    // Fades as the object rises: at a height of 1.5 half the strength is left, and from 3 up the
    // shadow is skipped.
    const float strength = shadow.strength * (1 - clamp01(object.position().y / shadowFadeHeight));
    // The larger radius serves both ways, so the box holds the ellipse whatever its heading.
    const Vec3 reach = level(Vec3(glm::max(radii.x, radii.y)));
    if (strength <= 0 || !viewpoint.sees({center - reach, center + reach}, shadowDrawDistance))
        return;
    const Quat heading = euler(0, yawOf(object.forward()), 0);
    shapes.softDisc(center, heading * worldRight * radii.x, heading * worldForward * radii.y, 0.4f,
                    {0.06f, 0.05f, 0.14f, strength});
}

Vec3 rightOf(Vec3 from, Vec3 to) {
    return normalizedOrZero(glm::cross(worldUp, to - from));
}

void addRibbon(FlatShapes& shapes, const LineView& line) {
    const std::vector<Vec3>& points = line.points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 before = rightOf(points[i > 0 ? i - 1 : i], points[i]);
        const Vec3 after = rightOf(points[i], points[std::min(i + 1, points.size() - 1)]);
        const Vec3 mitre = normalizedOrZero(before + after);
        // Keeps the ribbon's width through a bend: at a right angle both dot products are 0.707
        // and the mitre grows 1.41 times. The floor of 0.5 stops a sharp bend from stretching it
        // more than twice.
        const float stretch = 1 / std::max({glm::dot(mitre, before), glm::dot(mitre, after), 0.5f});
        const Vec3 middle = points[i] + worldUp * line.lift;

        const auto first = std::uint32_t(shapes.corners.size());
        for (const float offset : {-0.56f, -0.46f, 0.46f, 0.56f})
            shapes.corner(middle + mitre * (offset * stretch * line.width),
                          std::abs(offset) < 0.5f ? line.color : colors::clear);
        // Each point adds four corners, so strip - 4 is the same corner at the point before. The
        // first point has none to join.
        for (std::uint32_t strip = first; i > 0 && strip < first + 3; ++strip)
            shapes.quad(strip - 4, strip - 3, strip + 1, strip);
    }
}

void addArrowhead(FlatShapes& shapes, Vec3 at, Vec3 ahead, float width) {
    const Color color{1, 1, 1, 0.9f};
    const Vec3 side = glm::cross(worldUp, ahead) * (width * 0.36f);
    const Vec3 step = ahead * (width * 0.36f);
    const std::uint32_t tip = shapes.corner(at + step, color);
    const std::uint32_t notch = shapes.corner(at, color);
    // The two wings wind opposite ways, so this needs back faces left unculled. The corners may be
    // added in either order, as each call returns its own index.
    for (const Vec3& wing : {at + side, at - side})
        shapes.quad(tip, shapes.corner(wing, color), shapes.corner(wing - step, color), notch);
}

/// They are spaced from the far end, which stands still while the near end follows the player.
void addArrowheads(FlatShapes& shapes, const LineView& line) {
    const float spacing = glm::max(line.width * arrowSpacing, 0.5f);
    // Measured back from the far end and shrinking with time, so the arrows run towards that end.
    // At a spacing of 1.5, next is 0.9 after 0.4 seconds.
    float next = spacing - float(std::fmod(gameClock().now * arrowSpeed, spacing));
    for (std::size_t i = line.points.size() - 1; i > 0; --i) {
        const Vec3 leg = line.points[i] - line.points[i - 1];
        const float length = glm::length(leg);
        for (; next < length; next += spacing)
            addArrowhead(shapes, line.points[i] + worldUp * line.lift - leg * (next / length), leg / length,
                         line.width);
        // Carries the spacing round the bend: on a leg of 2 with a spacing of 1.5, an arrow at 0.9
        // leaves next at 2.4, so the following leg has its first at 0.4.
        next -= length;
    }
}

} // namespace

void GroundMarks::draw(FlatPainter& painter, const Viewpoint& viewpoint) {
    shapes.clear();
    // A line needs two points to have a direction, and an empty one would wrap the unsigned size()
    // - 1 in addArrowheads.
    for (const LineView* line : LineView::allRunning())
        if (line->points.size() > 1) {
            addRibbon(shapes, *line);
            addArrowheads(shapes, *line);
        }
    for (const BlobShadow* shadow : BlobShadow::allRunning())
        addShadow(shapes, *shadow, viewpoint);
    State{.depth = Depth::Test, .blend = true}.apply();
    painter.draw(shapes, viewpoint.worldToClip);
}

} // namespace pantry::gl
