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
    /// What the last call marked, so that the world need not send what lies wholly behind it.
    const std::vector<Occlusion::Area>& occluded() const { return occluderAreas; }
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

    /// Pixels of the screen that a quad paints in opaque colour, so that nothing drawn before it shows there.
    struct Cover {
        Vec2 low, high;
    };

    /// One draw call.
    struct Batch {
        Kind kind;
        std::vector<std::uint32_t> indices;
        std::vector<Bounds> areas; ///< What it covers of the screen.
    };

    /// `inFront` are the covers of the quads drawn after it on the screen.
    void add(const Quad& quad, const Mat4& toClip, bool onScreen, std::span<const Cover> inFront = {});
    /// The middle of a large quad on the screen, which is drawn with the plainest shader. Empty for a small one.
    static std::optional<Vec2> plainMiddle(const Quad& quad);
    /// Where a quad on the screen is opaque, if it is large and opaque enough to be worth knowing.
    static std::optional<Cover> coverOf(const Quad& quad);
    /// Lists, for each quad from the last, the covers of those after it.
    void findCovers(const std::vector<Quad>& quads);
    /// The plain middle of a quad, leaving out what the covers hide.
    void addUncovered(const Quad& quad, const Mat4& toClip, Vec2 low, Vec2 high, std::span<const Cover> inFront);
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
    std::vector<Occlusion::Area> occluderAreas;
    std::vector<Cover> covers;       ///< Of the screen's quads, from the front.
    std::vector<std::size_t> before; ///< How many of `covers` lie in front of each quad.
};

} // namespace pantry::gl
