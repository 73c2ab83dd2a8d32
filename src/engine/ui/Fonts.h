#pragma once

#include "engine/render/Overlay.h"
#include "engine/ui/Rect.h"

#include <memory>
#include <unordered_map>

namespace pantry {

/// The text font and the icon font as one set of characters. Lengths are shares of the type's size.
class Fonts {
public:
    struct Glyph {
        Rect box;     ///< From the pen on the baseline, with room for an outline.
        Vec4 inAtlas; ///< All 0 for a blank.
    };

    /// The widest outline that a glyph has room for.
    static constexpr float widestOutline = 0.13f;
    /// How far the middle of a capital, or of an icon, lies above the baseline.
    static constexpr float middle = 0.35f;

    /// Throws if a font is not beside the program.
    Fonts();
    ~Fonts();

    float advance(char32_t character);
    /// Puts the character into the atlas the first time it is asked for.
    const Glyph& glyph(char32_t character);
    const GlyphAtlas& atlas() const { return sheet; }

private:
    struct Faces;

    Glyph rasterise(char32_t character);
    glm::ivec2 reserve(glm::ivec2 size);

    std::unique_ptr<Faces> faces;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<char32_t, Glyph> glyphs;
    GlyphAtlas sheet;
    glm::ivec2 cursor{};
    int shelfHeight = 0;
};

/// Loaded on first use, and kept for as long as the program runs.
Fonts& fonts();

} // namespace pantry
