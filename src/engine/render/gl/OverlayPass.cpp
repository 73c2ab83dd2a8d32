#include "engine/render/gl/OverlayPass.h"

#include "engine/render/gl/OverlayShaders.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace pantry::gl {
namespace {

/// Filling more pixels than this with the cheapest shader is worth the draw calls that it may add.
constexpr float largeArea = 30'000;
/// Pixels by which a quad that hides the world falls short of the colour that will cover it: more than a world drawn
/// at a lower resolution spreads when it is enlarged.
constexpr float occluderInset = 4;
/// Pixels by which a cover falls short of the opaque middle of its quad, so that what it hides lies well inside.
constexpr float coverInset = 1;
/// Square pixels of a plain middle that a cover must hide before the middle is cut around it.
constexpr float worthCutting = 4'000;
/// A sheet is drawn this share of the way to the eye, so that it never flickers against the board that it lies on.
constexpr float sheetPull = 0.001f;

/// A rectangle with up to four more corners cut into it.
struct Polygon {
    std::array<Vec2, 8> points;
    int count = 0;

    /// Keeps the part where `dot(normal, point) <= limit`.
    void cut(Vec2 normal, float limit) {
        Polygon kept;
        for (int i = 0; i < count; ++i) {
            const Vec2 from = points[i], to = points[(i + 1) % count];
            const float fromOver = glm::dot(normal, from) - limit, toOver = glm::dot(normal, to) - limit;
            if (fromOver <= 0)
                kept.add(from);
            if (fromOver * toOver < 0)
                kept.add(glm::mix(from, to, fromOver / (fromOver - toOver)));
        }
        *this = kept;
    }

    void add(Vec2 point) {
        if (count < std::ssize(points))
            points[count++] = point;
    }
};

bool isGlyph(const Quad& quad) {
    return quad.glyph.z > quad.glyph.x;
}

Program variant(std::string_view name) {
    return {shaders::overlayVertex, shaders::overlayFragment, fmt::format("#define {}", name)};
}

bool isOpaque(const Quad& quad) {
    // Blending leaves nothing of what lies under a colour that is opaque to its bottom edge.
    return quad.color.a >= 1 && quad.bottomShade.a >= 1 && !quad.picture && !isGlyph(quad);
}

/// Half the size of the box that holds a turned rectangle.
Vec2 turnedHalf(Vec2 half, float degrees) {
    const float cosine = std::abs(cosDegrees(degrees)), sine = std::abs(sinDegrees(degrees));
    return {cosine * half.x + sine * half.y, sine * half.x + cosine * half.y};
}

bool overlap(const Bounds& a, const Bounds& b) {
    return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y;
}

Bounds boundsOf(const WorldSheet& sheet) {
    Bounds box;
    for (const Quad& quad : sheet.quads) {
        box.include({quad.center - quad.size / 2.0f, 0});
        box.include({quad.center + quad.size / 2.0f, 0});
    }
    return box.transformed(sheet.toWorld);
}

} // namespace

OverlayPass::OverlayPass()
    : programs{variant("FILL"), variant("RECTANGLE"), variant("PICTURE"), variant("GLYPH")},
      geometry(std::array<Attribute, 6>{{{4, GL_FLOAT, offsetof(Corner, position)},
                                         {4, GL_FLOAT, offsetof(Corner, place)},
                                         {4, GL_FLOAT, offsetof(Corner, shape)},
                                         {2, GL_FLOAT, offsetof(Corner, edge)},
                                         {4, GL_UNSIGNED_BYTE, offsetof(Corner, fill)},
                                         {4, GL_UNSIGNED_BYTE, offsetof(Corner, rim)}}},
               sizeof(Corner)) {}

void OverlayPass::update(const Overlay& overlay) {
    pictures.admit(overlay);
    if (!overlay.glyphs || (overlay.glyphs == glyphs && glyphs->version == glyphVersion))
        return;
    glyphs = overlay.glyphs;
    glyphVersion = glyphs->version;
    allocateTexture(glyphTexture, GL_R8, GL_RED, GL_UNSIGNED_BYTE, {glyphs->width, glyphs->height},
                    glyphs->bytes.data());
}

void OverlayPass::drawSheets(const Overlay& overlay, const Viewpoint& viewpoint) {
    const Mat4 pulled =
        glm::scale(glm::translate(viewpoint.worldToClip, viewpoint.eye * sheetPull), Vec3(1 - sheetPull));
    for (const WorldSheet& sheet : overlay.sheets) {
        if (!viewpoint.sees(boundsOf(sheet), viewpoint.range))
            continue;
        const Mat4 toClip = pulled * sheet.toWorld;
        for (const Quad& quad : sheet.quads)
            add(quad, toClip, false);
    }
    State{.depth = Depth::Test, .blend = true}.apply();
    flush();
}

void OverlayPass::drawScreen(const Overlay& overlay, Vec2 screenSize) {
    const Mat4 toClip = glm::ortho(0.0f, screenSize.x, screenSize.y, 0.0f);
    findCovers(overlay.quads);
    for (std::size_t i = 0; i < overlay.quads.size(); ++i)
        add(overlay.quads[i], toClip, true, std::span(covers).first(before[i]));
    State{.depth = Depth::Ignore, .blend = true}.apply();
    flush();
}

void OverlayPass::add(const Quad& quad, const Mat4& toClip, bool onScreen, std::span<const Cover> inFront) {
    const bool hasRim = quad.border > 0 && quad.borderColor.a > 0;
    if (quad.size.x <= 0 || quad.size.y <= 0 || (quad.color.a <= 0 && !hasRim) || (isGlyph(quad) && !glyphs))
        return;
    const Vec2 half = quad.size / 2.0f;
    const bool isFlat = isGlyph(quad) || quad.picture;
    const Vec2 outer = isFlat ? half : half + quad.softness + 1.0f;
    const Vec2 reach = turnedHalf(outer, quad.rotation);
    const auto hides = [&](const Cover& cover) {
        return glm::all(glm::lessThanEqual(cover.low, quad.center - reach)) &&
               glm::all(glm::greaterThanEqual(cover.high, quad.center + reach));
    };
    if (std::ranges::any_of(inFront, hides))
        return;
    if (isFlat)
        return addPart(quad, toClip, -half, half, isGlyph(quad) ? Kind::Glyph : Kind::Picture);

    const std::optional<Vec2> middle = plainMiddle(quad);
    if (!onScreen || !middle)
        return addPart(quad, toClip, -outer, outer, Kind::Rectangle);
    const Vec2 inner = *middle;
    addPart(quad, toClip, -outer, {outer.x, -inner.y}, Kind::Rectangle);
    addPart(quad, toClip, {-outer.x, inner.y}, outer, Kind::Rectangle);
    addPart(quad, toClip, {-outer.x, -inner.y}, {-inner.x, inner.y}, Kind::Rectangle);
    addPart(quad, toClip, {inner.x, -inner.y}, {outer.x, inner.y}, Kind::Rectangle);
    addUncovered(quad, toClip, -inner, inner, inFront);
}

void OverlayPass::addUncovered(const Quad& quad, const Mat4& toClip, Vec2 low, Vec2 high,
                               std::span<const Cover> inFront) {
    // Only a quad that is not turned has its own corners along the screen's. A corner cut into a shaded one would
    // round its colour afresh, a shade off the colour there.
    const bool mayCut = quad.rotation == 0 && quad.bottomShade == colors::white;
    const auto cuts = [&](const Cover& cover) {
        const Vec2 size = glm::min(high, cover.high - quad.center) - glm::max(low, cover.low - quad.center);
        return size.x > 0 && size.y > 0 && size.x * size.y >= worthCutting;
    };
    const auto cover = mayCut ? std::ranges::find_if(inFront, cuts) : inFront.end();
    if (cover == inFront.end())
        return addPart(quad, toClip, low, high, Kind::Fill);

    // What lies above, below, left and right of the cover, each cut around the covers further back.
    const Vec2 hiddenLow = glm::max(low, cover->low - quad.center);
    const Vec2 hiddenHigh = glm::min(high, cover->high - quad.center);
    const std::span<const Cover> rest(std::next(cover), inFront.end());
    const std::array<std::pair<Vec2, Vec2>, 4> around{{{low, {high.x, hiddenLow.y}},
                                                       {{low.x, hiddenHigh.y}, high},
                                                       {{low.x, hiddenLow.y}, {hiddenLow.x, hiddenHigh.y}},
                                                       {{hiddenHigh.x, hiddenLow.y}, {high.x, hiddenHigh.y}}}};
    for (const auto& [from, to] : around)
        if (from.x < to.x && from.y < to.y)
            addUncovered(quad, toClip, from, to, rest);
}

std::optional<OverlayPass::Cover> OverlayPass::coverOf(const Quad& quad) {
    const std::optional<Vec2> middle = isOpaque(quad) && quad.rotation == 0 ? plainMiddle(quad) : std::nullopt;
    if (!middle)
        return std::nullopt;
    const Vec2 half = *middle - coverInset;
    const Cover cover{glm::max(quad.center - half, Vec2(quad.clip)),
                      glm::min(quad.center + half, Vec2(quad.clip.z, quad.clip.w))};
    if (!glm::all(glm::lessThan(cover.low, cover.high)))
        return std::nullopt;
    return cover;
}

void OverlayPass::findCovers(const std::vector<Quad>& quads) {
    covers.clear();
    before.resize(quads.size());
    for (std::size_t i = quads.size(); i-- > 0;) {
        before[i] = covers.size();
        if (const std::optional<Cover> cover = coverOf(quads[i]))
            covers.push_back(*cover);
    }
}

std::optional<Vec2> OverlayPass::plainMiddle(const Quad& quad) {
    const Vec2 inner = quad.size / 2.0f - (quad.radius * 0.3f + glm::max(quad.border, quad.softness) + 1);
    if (inner.x <= 0 || 4 * inner.x * inner.y < largeArea)
        return std::nullopt;
    return inner;
}

void OverlayPass::drawOccluders(const Overlay& overlay, Vec2 screenSize) {
    const Mat4 toClip = glm::ortho(0.0f, screenSize.x, screenSize.y, 0.0f);
    occluderAreas.clear();
    for (const Quad& quad : overlay.quads) {
        const std::optional<Vec2> middle = isOpaque(quad) ? plainMiddle(quad) : std::nullopt;
        // Short of the colour on every side, so that the world still shows wherever the colour does not.
        if (!middle || !glm::all(glm::greaterThan(*middle, Vec2(occluderInset))))
            continue;
        addPart(quad, toClip, -*middle + occluderInset, *middle - occluderInset, Kind::Fill);
        if (const std::optional<Cover> cover = coverOf(quad)) {
            // Up from the bottom, and short of the colour by as much as the marks in depth are.
            const Vec2 low = (cover->low + (occluderInset - coverInset)) / screenSize;
            const Vec2 high = (cover->high - (occluderInset - coverInset)) / screenSize;
            occluderAreas.push_back({{low.x, 1 - high.y}, {high.x, 1 - low.y}});
        }
    }
    if (corners.empty())
        return;
    for (Corner& corner : corners)
        corner.position.z = -corner.position.w; // On the near plane.
    State{.depth = Depth::TestAndWrite}.apply();
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    flush();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

Vec4 OverlayPass::textureArea(const Quad& quad) const {
    if (isGlyph(quad))
        return quad.glyph / Vec4(glyphs->width, glyphs->height, glyphs->width, glyphs->height);
    return quad.picture ? pictures.placeOf(quad.picture) : Vec4();
}

void OverlayPass::addPart(const Quad& quad, const Mat4& toClip, Vec2 low, Vec2 high, Kind kind) {
    const float cosine = cosDegrees(quad.rotation), sine = sinDegrees(quad.rotation);
    const Vec2 screenX{cosine, -sine}, screenY{sine, cosine}; // The screen's axes as the quad sees them.
    Polygon polygon{{low, {high.x, low.y}, high, {low.x, high.y}}, 4};
    polygon.cut(-screenX, quad.center.x - quad.clip.x);
    polygon.cut(-screenY, quad.center.y - quad.clip.y);
    polygon.cut(screenX, quad.clip.z - quad.center.x);
    polygon.cut(screenY, quad.clip.w - quad.center.y);
    if (polygon.count < 3)
        return;

    const Vec2 half = quad.size / 2.0f;
    const Vec4 area = textureArea(quad);
    const float reach = isGlyph(quad) ? glyphs->spread * quad.size.x / (quad.glyph.z - quad.glyph.x) : 0;
    const float border = isGlyph(quad) ? glm::min(quad.border, reach * 0.8f) : quad.border;
    const Vec4 shape{half, std::min({quad.radius, half.x, half.y}), border};

    Bounds covered;
    const auto first = std::uint32_t(corners.size());
    for (const Vec2& point : std::span(polygon.points).first(polygon.count)) {
        const Vec2 across = point / quad.size + 0.5f;
        corners.push_back({toClip * Vec4(quad.center + Vec2(glm::dot(screenX, point), glm::dot(screenY, point)), 0, 1),
                           {point, glm::mix(Vec2(area), Vec2(area.z, area.w), across)},
                           shape,
                           {quad.softness, reach},
                           packColor(quad.color * glm::mix(colors::white, quad.bottomShade, across.y)),
                           packColor(quad.borderColor)});
        const Vec4 position = corners.back().position;
        covered.include(Vec3(position) / glm::max(position.w, 1e-3f));
    }
    Batch& batch = batchFor(kind, covered);
    batch.areas.push_back(covered);
    for (std::uint32_t next = first + 2; next < corners.size(); ++next)
        batch.indices.insert(batch.indices.end(), {first, next - 1, next});
}

/// A part may join an earlier batch of its kind, as long as it overlaps nothing that is drawn in between.
OverlayPass::Batch& OverlayPass::batchFor(Kind kind, const Bounds& area) {
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->kind == kind)
            return *batch;
        if (std::ranges::any_of(batch->areas, [&](const Bounds& other) { return overlap(area, other); }))
            break;
    }
    return batches.emplace_back(kind);
}

void OverlayPass::flush() {
    for (const Batch& batch : batches)
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    geometry.setVertices(corners);
    geometry.setIndices(indices);
    for (int first = 0; const Batch& batch : batches) {
        const int count = int(batch.indices.size());
        programs[int(batch.kind)].use();
        glBindTexture(GL_TEXTURE_2D, batch.kind == Kind::Glyph ? glyphTexture : pictures.texture);
        geometry.draw(std::exchange(first, first + count), count);
    }
    corners.clear();
    indices.clear();
    batches.clear();
}

} // namespace pantry::gl
