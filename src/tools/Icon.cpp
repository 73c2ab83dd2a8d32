// Paints the game's icon for the web page and the home screen: the delivery bicycle with a carton of groceries on its
// rack, on a rounded square of warm cream. It is drawn by the portrait painter, so it needs no display.
//
//     pantry-icon FOLDER SIZE...   writes FOLDER/icon-SIZE.png for each size
#include "content/models/BicycleModel.h"
#include "content/models/DeliveryProps.h"
#include "content/models/Palette.h"
#include "engine/render/PortraitPainter.h"

#include <cstdio>
#include <exception>
#include <string>

namespace pantry {
namespace {

/// Adds `part`'s triangles to `whole`, moved by `offset`.
void append(Mesh& whole, const Mesh& part, Vec3 offset) {
    const auto first = std::uint32_t(whole.vertices.size());
    for (Vertex vertex : part.vertices) {
        vertex.position += offset;
        whole.vertices.push_back(vertex);
    }
    for (const std::uint32_t index : part.indices)
        whole.indices.push_back(first + index);
}

MeshPtr loadedBicycle() {
    Mesh whole;
    append(whole, *bicycleModel::parts().whole, {});
    const MeshPtr carton = models::groceries();
    append(whole, *carton, bicycleModel::rackDeck - Vec3(0, carton->bounds.low.y, 0));
    return share(std::move(whole));
}

/// Within a rounded square that fills the picture, with a soft edge a pixel wide.
float insideTile(Vec2 point, float side) {
    const float radius = side * 0.22f;
    const Vec2 half(side / 2);
    const Vec2 corner = glm::max(glm::abs(point - half) - (half - radius), Vec2(0));
    return glm::clamp(radius - glm::length(corner) + 0.5f, 0.0f, 1.0f);
}

Color over(Color top, Color bottom) {
    const float alpha = top.a + bottom.a * (1 - top.a);
    if (alpha <= 0)
        return colors::clear;
    return Color((Vec3(top) * top.a + Vec3(bottom) * bottom.a * (1 - top.a)) / alpha, alpha);
}

Pixels paintIcon(int side) {
    // The model fills the middle, leaving the margin that home screens crop from a maskable icon.
    const int inner = side * 3 / 4;
    const Pixels model = paintPortrait(*loadedBicycle(), {.size = inner, .yaw = 250, .pitch = 14});
    Pixels icon(side, side);
    const int margin = (side - inner) / 2;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Vec2 point(float(x) + 0.5f, float(y) + 0.5f);
            // Lighter at the top, as a lit wall is.
            const float down = point.y / float(side);
            Color tile = glm::mix(palette::cream, palette::sand, down);
            tile.a = insideTile(point, float(side));
            const bool onModel = x >= margin && y >= margin && x < margin + inner && y < margin + inner;
            icon.set(x, y, onModel ? over(model.at(x - margin, y - margin), tile) : tile);
        }
    return icon;
}

} // namespace
} // namespace pantry

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    try {
        for (int i = 2; i < argc; ++i) {
            const int side = std::stoi(argv[i]);
            pantry::paintIcon(side).savePng(std::string(argv[1]) + "/icon-" + argv[i] + ".png");
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
