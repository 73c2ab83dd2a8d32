#include "game/tutorial/OffScreenIndicator.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widget.h"

namespace pantry {
namespace {

// Units from the middle of the screen, or from its sides.
constexpr float markerInset = 24;
constexpr float markerReachDown = 125; ///< Lower down it would lie under the lesson's words.
constexpr float markerRadius = 18;
/// The badge runs round an ellipse that keeps clear of the panels and controls at both sides.
constexpr float badgeInset = 236;
constexpr Vec2 leastBadgeReach{72, 62};
constexpr float badgeDrop = 14;
constexpr float badgeRadius = 22;
constexpr float leastBadgeShare = 0.35f; ///< Nearer the middle it would stand in the way.

/// From the middle of the screen, in units.
std::optional<Vec2> onScreen(const std::optional<Vec3>& place) {
    const Camera* camera = Camera::main();
    const auto pixel = camera && place ? camera->toScreen(*place) : std::nullopt;
    if (!pixel)
        return std::nullopt;
    return *pixel / interface().pixelsPerUnit() - interface().screen().centre();
}

/// Near the middle, and not under the stick, a button or a card, where it would mark nothing.
bool isWellInView(Vec2 point, const Widget& marker) {
    const Vec2 reach = interface().safeArea().size() / 2.0f - markerInset;
    if (!Rect{-reach, {reach.x, markerReachDown}}.contains(point))
        return false;
    const Canvas* canvas = marker.object().findAbove<Canvas>();
    const Vec2 middle = interface().screen().centre() + point;
    return !canvas || !interface().hidesAsLaidOut(*canvas, Rect{middle - markerRadius, middle + markerRadius});
}

/// What is behind the player is shown to the side that is the shorter turn, however high or low it lies.
Vec2 wayToTurn(const Object& eye, Vec3 place) {
    const Vec3 way = place - eye.position();
    const float right = angleBetween(yawOf(eye.forward()), yawOf(way));
    const float down = angleBetween(eye.angles().x, glm::degrees(std::atan2(-way.y, glm::length(level(way)))));
    return {right, down};
}

} // namespace

void IndicatorTarget::onLateFrame() {
    const Camera* camera = Camera::main();
    const std::optional<Vec3> target = camera ? place() : std::nullopt;
    const std::optional<Vec2> point = onScreen(target);
    const bool inView = point && isWellInView(*point, *marker);

    marker->setShown(inView);
    edgeBadge->setShown(target && !inView);
    if (inView)
        marker->offset = *point;
    else if (target)
        pointTowards(wayToTurn(camera->object(), *target));
}

void IndicatorTarget::onDisable() {
    setAllShown(std::array{marker, edgeBadge}, false);
}

void IndicatorTarget::pointTowards(Vec2 direction) const {
    const float angle = glm::degrees(std::atan2(direction.y, direction.x));
    const Vec2 reach = glm::max(leastBadgeReach, Vec2(interface().safeArea().size().x / 2 - badgeInset, 0));
    const Vec2 way{cosDegrees(angle), sinDegrees(angle)};
    // Drawn in from the ellipse, along the way it points, until no card or button of the display lies over it.
    const Canvas* canvas = edgeBadge->object().findAbove<Canvas>();
    float share = 1;
    for (; canvas && share > leastBadgeShare; share -= 0.1f) {
        const Vec2 middle = interface().screen().centre() + reach * share * way + Vec2(0, badgeDrop);
        if (!interface().hidesAsLaidOut(*canvas, Rect{middle - badgeRadius, middle + badgeRadius}))
            break;
    }
    edgeBadge->offset = reach * share * way + Vec2(0, badgeDrop);
    edgeArrow->angle = angle;
}

void OverPlace::onEnable() {
    object().get<Widget>().opacity = 0;
}

void OverPlace::onLateFrame() {
    constexpr float fadeSeconds = 0.15f;
    auto& widget = object().get<Widget>();
    const std::optional<Vec2> point = onScreen(place());
    widget.opacity = moveTowards(widget.opacity, point ? 1 : 0, frameTime() / fadeSeconds);
    widget.offset = point.value_or(widget.offset);
}

void AtPlace::onLateFrame() {
    const std::optional<Vec3> target = place();
    model->setShown(target.has_value());
    if (target)
        object().setPosition(*target);
}

} // namespace pantry
