/*
 * Measures and draws a text through blocks of laid-out letters. Two blocks are kept, one fitted to
 * the widget's box for drawing and one at full size for the natural size, and each is built again
 * only when its request changes. Questions about other boxes or words build a block of their own,
 * so they do not push out the kept ones.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Fonts.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextBlock.h"

namespace pantry {
namespace {

// The reference holds only until a call with a different request replaces the block. Every field
// that affects the layout has to be in the request, or a change to it would leave the old block in
// use.
const TextBlock& refreshed(std::shared_ptr<TextBlock>& block, const Text& text, float smallestSize, Vec2 box) {
    TextBlock::Request request{text.text, text.literal, text.wraps, text.size, smallestSize, box};
    if (!block || block->request != request)
        block = std::make_shared<TextBlock>(std::move(request));
    return *block;
}

} // namespace

std::string Text::plainText() const {
    std::string plain;
    for (const TextBlock::Letter& letter : readLetters(text, literal))
        plain += toUtf8(letter.character);
    return plain;
}

// A box of 0 would mean a free axis to the block, so an empty widget is given a tiny box instead
// and its text counts as overflowing.
const TextBlock& Text::fitted(Vec2 box) const {
    return refreshed(shown, *this, smallestSize, glm::max(box, Vec2(0.01f)));
}

float Text::fittedSize() const {
    return fitted(object().get<Widget>().layout.size).size;
}

bool Text::overflows() const {
    return !text.empty() && !fitted(object().get<Widget>().layout.size).fits();
}

Rect Text::inkBox() const {
    const Vec2 box = object().get<Widget>().layout.size;
    const Vec2 extent = fitted(box).extent();
    const Vec2 corner = (box - extent) * align;
    return {corner, corner + extent};
}

Text::Fit Text::fitIn(Vec2 box, const std::string* words) const {
    const TextBlock block({words ? *words : text, literal, wraps, size, smallestSize, glm::max(box, Vec2(0.01f))});
    const Vec2 extent = block.extent();
    const Vec2 corner = (box - extent) * align;
    return {block.size, !(words ? *words : text).empty() && !block.fits(), {corner, corner + extent}};
}

Vec2 Text::naturalSizeOf(std::string_view words, float width) const {
    if (wraps && width <= 0)
        return {};
    return TextBlock({std::string(words), literal, wraps, size, size, {wraps ? width : 0, 0}}).extent();
}

Vec2 Text::naturalSize(float width) const {
    // Wrapped text takes whatever width it is given, so it asks for none.
    if (wraps && width <= 0)
        return {};
    // Passing the full size as the smallest too keeps the block from shrinking.
    return refreshed(natural, *this, size, {wraps ? width : 0, 0}).extent();
}

void Text::paint(Painter& painter, Vec2 box) const {
    const TextBlock& block = fitted(box);
    const float top = (box.y - block.extent().y) * align.y;
    const auto pen = [&](const TextBlock::Letter& letter) {
        // Each line is aligned by its own width: in a box of 100, a centred line of 60 starts at
        // 20.
        const float left = (box.x - block.lineWidths[letter.line] * block.size) * align.x;
        const float baseline = (float(letter.line) + 0.5f) * TextBlock::lineHeight + Fonts::middle;
        return Vec2(left, top) + Vec2(letter.x, baseline) * block.size;
    };

    // All the outlines go first, or each would cut into the letter before it.
    if (outline > 0)
        for (const TextBlock::Letter& letter : block.letters)
            painter.outline(letter.character, pen(letter), block.size, outline, outlineColor * Color(1, 1, 1, color.a));
    // A colour from the markup replaces only red, green and blue; the opacity stays the text's
    // own, so that coloured words fade with the rest.
    for (const TextBlock::Letter& letter : block.letters)
        painter.letter(letter.character, pen(letter), block.size,
                       letter.color ? Color(Vec3(*letter.color), color.a) : color);
}

} // namespace pantry
