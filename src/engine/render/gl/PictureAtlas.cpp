#include "engine/render/gl/PictureAtlas.h"

namespace pantry::gl {
namespace {

constexpr int largestSide = 4096;

/// Each is half the size of the one before, so that a picture on a far price tag does not sparkle.
constexpr int levels = 3;
/// One pixel of the smallest level.
constexpr int margin = 1 << (levels - 1);

/// Premultiplied, with its edges drawn out into a margin that keeps its neighbours from bleeding in.
Pixels framed(const Pixels& picture) {
    const glm::ivec2 size = (glm::ivec2(picture.width, picture.height) + 3 * margin - 1) / margin * margin;
    Pixels result(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const Color color =
                picture.at(glm::clamp(x - margin, 0, picture.width - 1), glm::clamp(y - margin, 0, picture.height - 1));
            result.set(x, y, {Vec3(color) * color.a, color.a});
        }
    return result;
}

Pixels halved(const Pixels& large) {
    Pixels small(large.width / 2, large.height / 2);
    for (int y = 0; y < large.height; y += 2)
        for (int x = 0; x < large.width; x += 2)
            small.set(x / 2, y / 2,
                      (large.at(x, y) + large.at(x + 1, y) + large.at(x, y + 1) + large.at(x + 1, y + 1)) / 4.0f);
    return small;
}

/// Into the bound texture, at this level and the smaller ones.
void upload(const Pixels& pixels, glm::ivec2 corner, int level) {
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.bytes.data());
    Geometry::cost.bytesSent += pixels.bytes.size();
    if (level + 1 < levels)
        upload(halved(pixels), corner / 2, level + 1);
}

} // namespace

void PictureAtlas::admit(const Overlay& overlay) {
    // Dropping what is no longer on show usually makes room. Only if it does not is the texture made larger.
    for (int nextSide = side; !addAll(overlay) && nextSide <= largestSide; nextSide *= 2)
        startOver(nextSide);
}

Vec4 PictureAtlas::placeOf(const PicturePtr& picture) const {
    const auto found = places.find(picture);
    return found == places.end() ? Vec4() : found->second;
}

bool PictureAtlas::addAll(const Overlay& overlay) {
    const auto fits = [&](const Quad& quad) { return !quad.picture || add(quad.picture); };
    const auto allFit = [&](const WorldSheet& sheet) { return std::ranges::all_of(sheet.quads, fits); };
    return std::ranges::all_of(overlay.quads, fits) && std::ranges::all_of(overlay.sheets, allFit);
}

bool PictureAtlas::add(const PicturePtr& picture) {
    if (places.contains(picture))
        return true;
    const Pixels pixels = framed(picture->pixels());
    if (cursor.x + pixels.width > side)
        cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (cursor.x + pixels.width > side || cursor.y + pixels.height > side)
        return false;

    glBindTexture(GL_TEXTURE_2D, texture);
    const Vec2 corner = cursor + margin;
    places[picture] = Vec4(corner, corner + Vec2(picture->size())) / float(side);
    upload(pixels, cursor, 0);
    picture->forget();
    cursor.x += pixels.width;
    rowHeight = std::max(rowHeight, pixels.height);
    return true;
}

void PictureAtlas::startOver(int newSide) {
    side = newSide;
    cursor = {};
    rowHeight = 0;
    places.clear();
    allocateTexture(texture, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, {side, side});
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    for (int level = 1; level < levels; ++level)
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, side >> level, side >> level, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
}

} // namespace pantry::gl
