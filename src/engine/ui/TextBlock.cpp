/*
 * Decodes a string into letters with colours, then sets them into lines, shrinking the type until
 * they fit the box or the smallest size is reached. The letters are read once, and breakLines
 * places them anew for each size, as a smaller type may break elsewhere. Positions and line widths
 * are shares of the type's size; extent turns them into units.
 */
#include "engine/ui/TextBlock.h"

#include "engine/ui/Fonts.h"
#include "engine/ui/Icon.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace pantry {
namespace {

constexpr std::string_view openTag = "<color=#";
constexpr std::string_view closeTag = "</color>";
constexpr float slack = 0.05f; ///< Units; absorbs rounding.

// The text must not be empty. At least one byte is always taken, even from malformed input, which
// gives '?', so the reading loop comes to an end. The bytes C3 A9 give 3, then 3 << 6 | 0x29,
// which is E9.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = std::uint8_t(text.front());
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return '?';
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return '?';
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::optional<Color> takeColorTag(std::string_view& text) {
    const std::size_t end = openTag.size() + 6;
    if (!text.starts_with(openTag) || text.size() <= end || text[end] != '>')
        return {};
    std::uint32_t hex = 0;
    // All six digits must be read: a tag with 12G456 stops at the G and stays as plain text.
    if (std::from_chars(&text[openTag.size()], &text[end], hex, 16).ptr != &text[end])
        return {};
    text.remove_prefix(end + 1);
    return rgb(hex);
}

} // namespace

std::vector<TextBlock::Letter> readLetters(std::string_view text, bool literal) {
    std::vector<TextBlock::Letter> letters;
    std::vector<std::optional<Color>> open{std::nullopt};
    while (!text.empty()) {
        if (const auto color = literal ? std::nullopt : takeColorTag(text)) {
            open.push_back(color);
        } else if (!literal && text.starts_with(closeTag)) {
            text.remove_prefix(closeTag.size());
            // The first entry, no colour, is never popped, so open.back() is valid even after a
            // closing tag too many.
            open.resize(std::max<std::size_t>(1, open.size() - 1));
        } else {
            letters.push_back({takeCharacter(text), open.back()});
        }
    }
    return letters;
}

std::string toUtf8(char32_t character) {
    if (character < 0x80)
        return {char(character)};
    const int trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The shift leaves the marker bits of the lead byte in the low eight: for U+20AC, two bytes
    // trail, 0xFF80 >> 2 ends in E0, and the character's top bits make it E2.
    std::string bytes{char(0xFF80 >> trailing | character >> 6 * trailing)};
    for (int i = trailing - 1; i >= 0; --i)
        bytes += char(0x80 | (character >> 6 * i & 0x3F));
    return bytes;
}

std::string glyph(Icon icon) {
    return icon == Icon::None ? "" : toUtf8(char32_t(icon));
}

TextBlock::TextBlock(Request wanted)
    : request(std::move(wanted)), size(request.size), letters(readLetters(request.text, request.literal)) {
    breakLines();
    // A size already below the smallest is left as it is, since the loop only ever shrinks.
    while (!fits() && size > request.smallestSize) {
        size = std::max(request.smallestSize, size - 0.5f);
        breakLines();
    }
}

Vec2 TextBlock::extent() const {
    return Vec2(std::ranges::max(lineWidths), float(lineWidths.size()) * lineHeight) * size;
}

bool TextBlock::fits() const {
    // The space between lines may hang over the edge.
    const Vec2 needed = extent() - Vec2(0, (lineHeight - 1) * size) - slack;
    return (request.box.x <= 0 || needed.x <= request.box.x) && (request.box.y <= 0 || needed.y <= request.box.y);
}

void TextBlock::breakLines() {
    const bool wraps = request.wraps && request.box.x > 0;
    const float limit = (request.box.x + slack) / size;
    lineWidths.assign(1, 0);
    float pen = 0;
    for (auto word = letters.begin(); word != letters.end();) {
        const auto isBreak = [](const Letter& letter) { return letter.character == ' ' || letter.character == '\n'; };
        // A space or line break is a word of its own, one letter long.
        const auto end = isBreak(*word) ? word + 1 : std::find_if(word, letters.end(), isBreak);
        float width = 0;
        for (auto letter = word; letter != end; ++letter) {
            letter->x = width;
            width += letter->character == '\n' ? 0 : fonts().advance(letter->character);
        }

        const bool visible = !isBreak(*word);
        // With a limit of 10 and the pen at 7, a word of 4 goes to the next line. A word too wide
        // for any line stays on an empty one, as moving it would gain nothing.
        if (word->character == '\n' || (wraps && visible && lineWidths.back() > 0 && pen + width > limit)) {
            lineWidths.push_back(0);
            pen = 0;
        }
        for (; word != end; ++word) {
            word->x += pen;
            word->line = int(lineWidths.size()) - 1;
        }
        pen += width;
        // Spaces move the pen but not the line's width, so those at the end of a line do not shift
        // its alignment.
        if (visible)
            lineWidths.back() = pen;
    }
}

} // namespace pantry
