#pragma once

#include "engine/render/gl/PictureAtlas.h"
#include "engine/render/gl/Viewpoint.h"

namespace pantry::gl {

/// Draws the interface: its sheets in the world, and its quads on the screen.
class OverlayPass {
public:
    OverlayPass();

    /// Once a frame, before anything else.
    void update(const Overlay& overlay);
    /// Before the world: marks where the screen's quads will cover it in opaque colour as nearer than anything, so
    /// that none of the world is shaded there. Draws no colour.
    void drawOccluders(const Overlay& overlay, Vec2 screenSize);
    void drawSheets(const Overlay& overlay, const Viewpoint& viewpoint);
    void drawScreen(const Overlay& overlay, Vec2 screenSize);

private:
    /// The overlay's shader explains the fields.
    struct Corner {
        Vec4 position;
        Vec4 place;
        Vec4 shape;
        Vec2 edge;
        std::uint32_t fill;
        std::uint32_t rim;
    };

    enum class Kind { Fill, Rectangle, Picture, Glyph };

    /// One draw call.
    struct Batch {
        Kind kind;
        std::vector<std::uint32_t> indices;
        std::vector<Bounds> areas; ///< What it covers of the screen.
    };

    void add(const Quad& quad, const Mat4& toClip, bool onScreen);
    /// The middle of a large quad on the screen, which is drawn with the plainest shader. Empty for a small one.
    static std::optional<Vec2> plainMiddle(const Quad& quad);
    void addPart(const Quad& quad, const Mat4& toClip, Vec2 low, Vec2 high, Kind kind);
    Vec4 textureArea(const Quad& quad) const;
    Batch& batchFor(Kind kind, const Bounds& area);
    void flush();

    std::array<Program, 4> programs; ///< One for each kind.
    Geometry geometry;
    PictureAtlas pictures;
    Texture glyphTexture;
    const GlyphAtlas* glyphs = nullptr;
    std::uint32_t glyphVersion = 0;
    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

} // namespace pantry::gl
