/*
 * Draws characters from two FreeType faces into one growing atlas of distance fields, and measures
 * them in shares of the em. On its first request a glyph is loaded, thickened, rendered, turned
 * into distances and copied to a reserved place; later requests come from the map. Advances have a
 * map of their own, so measuring text puts nothing into the atlas.
 */
#include "engine/ui/Fonts.h"

#include "engine/device/Paths.h"
#include "engine/ui/DistanceField.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <stdexcept>
#include <utility>

namespace pantry {
namespace {

constexpr int emPixels = 56;
// In pixels; the widest outline needs 0.13 * 56 = 7.3 of them, so it fits.
constexpr int spread = 9;
constexpr int atlasWidth = 1024;
/// Both fonts are a little light for a game.
constexpr float extraWeight = 0.028f;
/// Icons stand on the baseline in their font; this centres them on the capitals.
constexpr float iconDrop = 0.5f - Fonts::middle;

bool isIcon(char32_t character) {
    return character >= 0xE000 && character <= 0xF8FF;
}

} // namespace

struct Fonts::Faces {
    FT_Library library = nullptr;
    FT_Face text = nullptr;
    FT_Face icons = nullptr;

    // Frees the faces too, as FreeType closes them with their library.
    ~Faces() { FT_Done_FreeType(library); }

    FT_Face open(const char* file) const {
        const std::filesystem::path path = programFolder() / "fonts" / file;
        FT_Face face = nullptr;
        if (FT_New_Face(library, path.c_str(), 0, &face) != 0)
            throw std::runtime_error("cannot read the font " + path.string());
        FT_Set_Pixel_Sizes(face, 0, emPixels);
        return face;
    }

    // The slot belongs to the face, and the next load from that face overwrites it.
    FT_GlyphSlot load(char32_t character) const {
        FT_Face face = isIcon(character) ? icons : text;
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
        return face->glyph;
    }
};

Fonts::Fonts() : faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces->library) != 0)
        throw std::runtime_error("cannot start the font library");
    faces->text = faces->open("text.ttf");
    faces->icons = faces->open("icons.ttf");
    sheet.width = atlasWidth;
    sheet.spread = spread;
}

Fonts::~Fonts() = default;

float Fonts::advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        // FreeType gives this advance in 16.16 fixed point, hence the 65536.
        const float pixels = float(faces->load(character)->linearHoriAdvance) / 65536;
        entry->second = pixels / emPixels + (isIcon(character) ? 0 : extraWeight / 2);
    }
    return entry->second;
}

const Fonts::Glyph& Fonts::glyph(char32_t character) {
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew)
        entry->second = rasterise(character);
    return entry->second;
}

Fonts::Glyph Fonts::rasterise(char32_t character) {
    FT_GlyphSlot slot = faces->load(character);
    // In 26.6 fixed point: 0.028 * 56 * 64 gives 100, about 1.6 pixels.
    FT_Outline_Embolden(&slot->outline, FT_Pos(extraWeight * emPixels * 64));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0)
        return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    const glm::ivec2 size = glm::ivec2(bitmap.width, bitmap.rows) + 2 * spread;
    // The margin starts at zero coverage, which leaves room for distances outside the shape.
    std::vector<std::uint8_t> field(std::size_t(size.x) * size.y);
    for (int y = 0; y < int(bitmap.rows); ++y)
        std::copy_n(bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch, bitmap.width,
                    field.begin() + std::ptrdiff_t(y + spread) * size.x + spread);
    coverageToDistance(field, size.x, spread);

    const glm::ivec2 corner = reserve(size);
    for (int y = 0; y < size.y; ++y)
        std::copy_n(field.begin() + std::ptrdiff_t(y) * size.x, size.x,
                    sheet.bytes.begin() + std::ptrdiff_t(corner.y + y) * atlasWidth + corner.x);
    ++sheet.version;

    Vec2 topLeft = Vec2(slot->bitmap_left - spread, -slot->bitmap_top - spread) / float(emPixels);
    // Thickening grows the outline to the right and up, so half of it is taken back to keep the
    // glyph centred.
    topLeft += Vec2(-extraWeight / 2, extraWeight / 2 + (isIcon(character) ? iconDrop : 0));
    return {{topLeft, topLeft + Vec2(size) / float(emPixels)}, Vec4(Vec2(corner), Vec2(corner + size))};
}

// Fills shelves from left to right: at x = 1000 a glyph 60 wide would end at 1060, past 1024, so
// it starts a new shelf below the tallest glyph of the last one. Only the height grows, so glyphs
// already placed keep their pixels.
glm::ivec2 Fonts::reserve(glm::ivec2 size) {
    if (cursor.x + size.x > atlasWidth) {
        cursor = {0, cursor.y + shelfHeight};
        shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, size.y);
    while (cursor.y + shelfHeight > sheet.height)
        sheet.height += 256;
    sheet.bytes.resize(std::size_t(sheet.width) * sheet.height);
    return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}

Fonts& fonts() {
    static Fonts loaded;
    return loaded;
}

} // namespace pantry
