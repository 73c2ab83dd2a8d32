/*
 * Paints an image as a picture, an icon or a card within its widget's box. A card is built from
 * the back: shadow, lip, then the face over both, so the order of the calls decides what shows.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Control.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Painter.h"

namespace pantry {
namespace {

constexpr Color shadowColor = rgb(0x1E1008, 0.3f);
constexpr Color lipShade{0.76f, 0.69f, 0.6f, 1};

void paintPicture(const Image& image, const Painter& painter, const Rect& box) {
    const Vec2 natural = glm::max(Vec2(image.picture->size()), Vec2(1));
    const Vec2 ratio = box.size() / natural;
    // The smaller ratio fits both sides: a 200 by 100 picture in a 100 by 100 box becomes 100 by
    // 50, centred.
    painter.shape(Rect::around(box.centre(), natural * std::min(ratio.x, ratio.y)),
                  {.color = image.color, .radius = image.radius, .picture = image.picture});
}

void paintIcon(const Image& image, const Painter& painter, const Rect& box) {
    const float size = std::min(box.size().x, box.size().y);
    // At size 40 the pen stands 20 left of the centre and 14 below it.
    const Vec2 pen = box.centre() + Vec2(-0.5f, Fonts::middle) * size;
    if (image.border > 0)
        painter.outline(char32_t(image.icon), pen, size, image.border, image.borderColor);
    painter.letter(char32_t(image.icon), pen, size, image.color);
}

Color faceColor(const Image& image) {
    const auto* button = image.object().find<Pressable>();
    return button && !button->interactable ? button->lockedColor.value_or(image.color) : image.color;
}

void paintCard(const Image& image, Painter painter, const Rect& box) {
    // The painter came by value, so this clip ends with the card.
    if (image.fillAmount < 1)
        painter.clip =
            painter.clip.overlap(painter.placement.bounds({box.min, box.at({clamp01(image.fillAmount), 1})}));

    const Color color = faceColor(image);
    if (image.shadow > 0)
        painter.shape(box.moved({0, image.shadow / 2}),
                      {.color = shadowColor, .radius = image.radius, .softness = image.shadow});
    if (image.lip > 0) {
        // With height 60, radius 10 and lip 4 it runs from 36 to 60, tall enough for its own round
        // corners, while the face ends at 56.
        const float top = std::max(0.0f, box.max.y - 2 * image.radius - image.lip);
        painter.shape({{0, top}, box.max}, {.color = color * lipShade, .radius = image.radius});
    }

    // The bottom shade undoes the sheen: 0.5 with a sheen of 0.2 starts at 0.6, and 0.6 * 0.83 is
    // 0.5 again.
    const Color top(blend(Vec3(color), Vec3(1), image.sheen), color.a);
    painter.shape({box.min, box.max - Vec2(0, image.lip)},
                  {.color = top,
                   .bottomShade = image.sheen > 0 ? Color(Vec3(color) / Vec3(top), 1) : colors::white,
                   .radius = image.radius,
                   .border = image.border,
                   .borderColor = image.border > 0 ? image.borderColor : colors::clear});
}

} // namespace

void Image::paint(Painter& painter, Vec2 size) const {
    const Rect box{{}, size};
    if (picture)
        paintPicture(*this, painter, box);
    else if (icon != Icon::None)
        paintIcon(*this, painter, box);
    else if (!pictureOnly)
        paintCard(*this, painter, box);
}

} // namespace pantry
