/*
 * Turns laid-out widgets into quads. `paintInterface` first adds a sheet for each canvas in the
 * world that can be seen, then the screen's canvases from back to front. `paintTree` walks a
 * canvas, parents before children, and hands each graphic a `Painter` set to its placement, clip
 * and opacity; the graphic's shapes and letters all end up in `shape`, which appends the quads. A
 * layout must have run before a tree is painted.
 */
#include "engine/ui/Painter.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"

#include <glm/gtc/matrix_transform.hpp>

namespace pantry {
namespace {

constexpr float pressedScale = 0.92f;

float brightnessOf(Color color) {
    return glm::dot(Vec3(color), Vec3(0.3f, 0.55f, 0.15f));
}

/// `view` takes the canvas's units to the quads' own.
void paintTree(Widget& widget, Painter painter, const Placement& view, Placement pressed) {
    const Widget::Layout& layout = widget.layout;
    // Opacity is multiplied down the tree, so nothing below would show either.
    if (layout.opacity <= 0)
        return;
    if (const auto* button = widget.object().find<Pressable>()) {
        const float scale = blend(1.0f, pressedScale, button->sunk());
        // Shrinks about the button's centre, in the canvas's units: at a scale of 0.92, a centre
        // at 100 stays at 8 + 92 = 100. It is handed down, so the label sinks with its button.
        pressed = pressed * Placement{layout.bounds().centre() * (1 - scale), {scale, 0}, {0, scale}};
        // `painter` is a copy, so the grey reaches everything below the button but not its
        // siblings.
        painter.greyed |= !button->interactable && !button->lockedColor;
    }

    painter.placement = view * pressed * layout.placement;
    painter.clip = view.bounds(layout.clip);
    painter.opacity = layout.opacity;
    for (const auto& component : widget.object().components())
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && graphic->isEnabled())
            graphic->paint(painter, layout.size);

    for (Object* child : widget.object().children())
        if (Widget* inner = shownWidget(*child))
            paintTree(*inner, painter, view, pressed);
}

void paintInWorld(const WorldCanvas& canvas, const Object& eye, Overlay& overlay) {
    const Object& object = canvas.object();
    auto& root = object.get<Widget>();
    const Vec3 away = object.position() - eye.position();
    const Quat rotation = object.rotation();
    const Vec3 scale = object.scale() * canvas.metresPerUnit;
    // The margin is the canvas's diagonal, so that one whose middle is just behind the eye but
    // whose edge reaches forward is kept.
    const bool behindEye = glm::dot(away, eye.forward()) < -glm::length(root.size) * scale.x;
    // The last test drops a canvas seen from its back: its forward must point away from the eye.
    if (glm::length(away) > canvas.visibleWithin || behindEye || glm::dot(away, rotation * worldForward) < 0)
        return;

    layOutInWorld(root);
    WorldSheet& sheet = overlay.sheets.emplace_back();
    // Y is turned over, as it runs down in a canvas and up in the world.
    sheet.toWorld =
        glm::scale(glm::translate(Mat4(1), object.position()) * glm::mat4_cast(rotation), scale * Vec3(1, -1, 1));
    paintTree(root, Painter(sheet.quads), {}, {});
}

} // namespace

void paintInterface(Overlay& overlay) {
    if (const Camera* camera = Camera::main())
        for (const WorldCanvas* canvas : interface().worldCanvases())
            paintInWorld(*canvas, camera->object(), overlay);

    const float pixels = interface().pixelsPerUnit();
    for (const Canvas* canvas : interface().layOut())
        paintTree(canvas->object().get<Widget>(), Painter(overlay.quads), {{}, {pixels, 0}, {0, pixels}}, {});
    overlay.glyphs = &fonts().atlas();
}

Color Painter::tinted(Color color) const {
    // Takes the hue out, then mixes in 30% of a warm light tone; alpha stays.
    if (greyed)
        color = Color(blend(Vec3(brightnessOf(color)), Vec3(0.93f, 0.89f, 0.83f), 0.3f), color.a);
    color.a *= opacity;
    return color;
}

void Painter::shape(const Rect& rect, Quad style) const {
    // The lengths of the axes are the scales, whatever the turn.
    const Vec2 scale{glm::length(placement.xAxis), glm::length(placement.yAxis)};
    style.center = placement(rect.centre());
    style.size = rect.size() * scale;
    // At most half the shorter side, where the ends are fully round.
    style.radius = std::min(style.radius * scale.x, std::min(style.size.x, style.size.y) / 2);
    style.border *= scale.x;
    style.softness *= scale.x;
    style.color = tinted(style.color);
    style.borderColor = tinted(style.borderColor);
    if (greyed)
        style.bottomShade = Color(Vec3(brightnessOf(style.bottomShade)), 1);
    // An upright shape keeps the rotation its style came with. The second test catches a half
    // turn, where the axis has no y.
    if (placement.xAxis.y != 0 || placement.xAxis.x < 0)
        style.rotation = glm::degrees(std::atan2(placement.xAxis.y, placement.xAxis.x));
    style.clip = Vec4(clip.min, clip.max);

    const bool seen = style.color.a > 0 || (style.border > 0 && style.borderColor.a > 0);
    // The soft edge reaches beyond the rectangle, so it counts when deciding whether the clip
    // leaves anything to draw.
    if (seen && !rect.isEmpty() && !placement.bounds(rect).grown(style.softness).overlap(clip).isEmpty())
        quads->push_back(std::move(style));
}

void Painter::character(char32_t character, Vec2 pen, float size, Quad style) const {
    // Spaces and control characters have nothing to draw.
    if (character <= ' ')
        return;
    const Fonts::Glyph& glyph = fonts().glyph(character);
    style.glyph = glyph.inAtlas;
    shape({pen + glyph.box.min * size, pen + glyph.box.max * size}, std::move(style));
}

void Painter::letter(char32_t code, Vec2 pen, float size, Color color) const {
    character(code, pen, size, {.color = color});
}

void Painter::outline(char32_t code, Vec2 pen, float size, float width, Color color) const {
    // No wider than the font's outlines allow at this size.
    width = std::min(width, size * Fonts::widestOutline);
    character(code, pen + Vec2(0, width * 0.4f), size, {.color = color, .border = width, .borderColor = color});
}

} // namespace pantry
