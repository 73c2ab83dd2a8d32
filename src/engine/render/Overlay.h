#pragma once

#include "engine/render/Picture.h"

namespace pantry {

/// The shapes of letters and icons, one byte a pixel, rows from the top down.
struct GlyphAtlas {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
    /// A byte is a distance: 128 on the edge, 255 this many pixels inside it.
    float spread = 0;
    /// Raise it after any change.
    std::uint32_t version = 0;
};

/// A rounded rectangle, a picture or a glyph. Lengths are pixels from the top left of the screen, y down.
struct Quad {
    Vec2 center{};
    Vec2 size{};
    float rotation = 0; ///< Degrees clockwise about the centre.
    Color color = colors::white;
    Color bottomShade = colors::white; ///< Multiplies `color` towards the lower edge.
    float radius = 0;                  ///< Of the corners. Half the size makes a circle.
    float border = 0;                  ///< Inside the edge of a rectangle; outside that of a glyph.
    Color borderColor = colors::clear;
    float softness = 0;                  ///< The edge fades over this length on either side: a shadow or a halo.
    Vec4 clip{-1e6f, -1e6f, 1e6f, 1e6f}; ///< Left, top, right, bottom.

    PicturePtr picture; ///< Stretched over the quad and multiplied by `color`.
    Vec4 glyph{};       ///< Left, top, right and bottom in the glyph atlas, in its pixels; all 0 for no glyph.
};

/// Quads on a plane in the world, such as a price tag. They are unlit, and hidden by what stands in front of them.
struct WorldSheet {
    Mat4 toWorld{1}; ///< Takes a quad's (x, y, 0) to the world.
    std::vector<Quad> quads;
};

/// What the interface wants drawn in one frame, each list from back to front.
struct Overlay {
    std::vector<Quad> quads;
    std::vector<WorldSheet> sheets;
    const GlyphAtlas* glyphs = nullptr;

    void clear() {
        quads.clear();
        sheets.clear();
    }
};

} // namespace pantry
