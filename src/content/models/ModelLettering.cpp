/*
 * Draws text as flat strokes, centred on the origin. Each character is looked up in a table of
 * digit strings, unpacked into strokes in grid units, optionally rounded, and handed to stroke();
 * the finished group is then scaled from the grid to the requested height. textWidth() and text()
 * advance by the same glyph widths and gaps, which is what keeps the words centred.
 */
#include "content/models/ModelBuilder.h"

#include <algorithm>
#include <cctype>

namespace pantry {

namespace {

/// A signwriter's alphabet. Strokes are parted by spaces; each is a run of (x, y) digits on a grid 8 high.
constexpr std::pair<char, std::string_view> alphabet[] = {
    {'A', "0038 3860 1252"},
    {'B', "0408385756453404 04003051525334"},
    {'C', "67583817050311305061"},
    {'D', "0408385765635130 300004"},
    {'E', "58080050 0444"},
    {'F', "580800 0444"},
    {'G', "674828070503113050616444"},
    {'H', "0008 5058 0454"},
    {'I', "0008"},
    {'J', "484241301001"},
    {'K', "0008 5803 2550"},
    {'L', "080050"},
    {'M', "0008 0843 4388 8880"},
    {'N', "0008 0860 6068"},
    {'O', "30110305173848677573614030"},
    {'P', "00083857543303"},
    {'Q', "30110305173848677573614030 4370"},
    {'R', "00083857554404 2450"},
    {'S', "574818070615435251401001"},
    {'T', "0868 3830"},
    {'U', "0803112040516368"},
    {'V', "0830 3068"},
    {'W', "0820 2046 4660 6088"},
    {'X', "0068 0860"},
    {'Y', "083468 3430"},
    {'Z', "0858 5800 0050"},
    {'0', "20110206172838475652413020"},
    {'1', "0628 2820"},
    {'2', "07183857564400 0050"},
    {'3', "071848575624 24445351401001"},
    {'4', "4048 4802 0262"},
    {'5', "58180435545241301001"},
    {'6', "48281704021030415253443515 1503"},
    {'7', "0858 5820"},
    {'8', "24150607184857564524 241302011040515243 4324"},
    {'9', "1030415456483817060514334355"},
    {'&', "6016172838474613020110304163"},
    {'$', "574717061543524111 1102 3038"},
    {'%', "0058 0717 4151"},
    {'.', "0000"},
    {',', "1100"},
    {'!', "0803 0000"},
    {'?', "07183847462423 2020"},
    {'\'', "0806"},
    {'-', "0434"},
    {'+', "0464 3137"},
    {':', "0101 0606"},
    {'/', "0048"},
};

// Must match the height of the table's digits, as it converts grid units to the requested height.
constexpr float gridHeight = 8;
/// In grid units: between the strokes of neighbouring letters, and the width of a space.
constexpr float letterGap = 2.9f, spaceWidth = 1.5f;

/// Letters of this many metres or more are worth the triangles of smooth curves.
constexpr float signHeight = 0.3f;

// The defaults describe a space: no strokes, but a width to advance by.
struct Glyph {
    std::vector<std::vector<Vec2>> strokes;
    float width = spaceWidth;
};

// Ignores case. A character without an entry, the space among them, yields the default glyph and
// so leaves a gap. The cast to an unsigned byte is needed because toupper must not be given a
// negative value.
Glyph glyphOf(char letter) {
    const auto* entry = std::ranges::find(alphabet, char(std::toupper(std::uint8_t(letter))),
                                          &std::pair<char, std::string_view>::first);
    if (entry == std::end(alphabet))
        return {};

    // Starts with one empty stroke, since the loop appends to strokes.back() straight away.
    Glyph glyph{{{}}, 0};
    // Consumes a space or a pair of digits at a time, so a run in the table must have an even
    // number of digits. "0868 3830" becomes (0, 8) to (6, 8) and (3, 8) to (3, 0), with a width of
    // 6.
    for (std::string_view rest = entry->second; !rest.empty(); rest.remove_prefix(rest[0] == ' ' ? 1 : 2)) {
        if (rest[0] == ' ') {
            glyph.strokes.emplace_back();
            continue;
        }
        Vec2 point{rest[0] - '0', rest[1] - '0'};
        // A point that repeats the one before it is raised a little, which gives stroke() a
        // direction to work with: "0000" runs from (0, 0) to (0, 0.3).
        auto& stroke = glyph.strokes.back();
        if (!stroke.empty() && stroke.back() == point)
            point.y += 0.3f; // A dot.
        stroke.push_back(point);
        glyph.width = std::max(glyph.width, point.x);
    }
    return glyph;
}

/// Cuts the corners of a stroke's gentle turns, which makes curves of them, and keeps the sharp ones.
std::vector<Vec2> rounded(const std::vector<Vec2>& path) {
    std::vector<Vec2> curve{path.front()};
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const Vec2 in = path[i] - path[i - 1], out = path[i + 1] - path[i];
        const float straightness = glm::dot(glm::normalize(in), glm::normalize(out));
        // Turns between roughly 8 and 73 degrees are cut. Going (3, 8), (5, 7), (6, 5) the cosine
        // is 0.8, so (5, 7) gives way to (4.46, 7.27) and (5.27, 6.46). Taking 27% from each side
        // leaves the middle of a segment intact even if both its ends are cut.
        if (straightness > 0.3f && straightness < 0.99f)
            curve.insert(curve.end(), {path[i] - in * 0.27f, path[i] + out * 0.27f});
        else
            curve.push_back(path[i]);
    }
    curve.push_back(path.back());
    return curve;
}

} // namespace

float ModelBuilder::textWidth(std::string_view words, float height) {
    // Starts one gap short because the loop adds a gap after every letter, the last included.
    // Empty text would end up negative, hence the clamp to 0 below.
    float width = -letterGap;
    for (char letter : words)
        width += glyphOf(letter).width + letterGap;
    return std::max(width, 0.f) * height / gridHeight;
}

Shape ModelBuilder::text(std::string_view words, float height, Color color, float weight) {
    const auto describe = [&] {
        // Passing gridHeight as the height gives the width in grid units, the unit the pen moves
        // in until the whole group is scaled.
        float pen = -textWidth(words, gridHeight) / 2;
        for (char letter : words) {
            const Glyph glyph = glyphOf(letter);
            // The stroke width is multiplied by gridHeight here and divided by it in the final
            // scaling, so weight is a fraction of the letter height: 0.1 at a height of 0.4 gives
            // strokes 0.04 wide.
            for (const auto& path : glyph.strokes)
                stroke(height >= signHeight ? rounded(path) : path, weight * gridHeight, color)
                    .at(pen, -gridHeight / 2, 0);
            pen += glyph.width + letterGap;
        }
    };
    return group(describe).scaled(height / gridHeight);
}

} // namespace pantry
