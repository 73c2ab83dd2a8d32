#include "engine/render/gl/PictureAtlas.h"

namespace pantry::gl {
namespace {

constexpr int largestSide = 4096;

std::vector<std::uint8_t> premultiplied(std::vector<std::uint8_t> bytes) {
    for (std::size_t i = 0; i < bytes.size(); i += 4)
        for (std::size_t channel = i; channel < i + 3; ++channel)
            bytes[channel] = std::uint8_t(bytes[channel] * bytes[i + 3] / 255);
    return bytes;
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
    const Pixels& pixels = picture->pixels();
    if (cursor.x + pixels.width > side)
        cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (cursor.x + pixels.width > side || cursor.y + pixels.height > side)
        return false;

    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, cursor.x, cursor.y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied(pixels.bytes).data());
    // From the middle of the first pixel to the middle of the last, so that no neighbour bleeds in.
    places[picture] = Vec4(Vec2(cursor) + 0.5f, Vec2(cursor) + Vec2(pixels.width, pixels.height) - 0.5f) / float(side);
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
}

} // namespace pantry::gl
