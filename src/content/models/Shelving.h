#pragma once

#include "engine/render/Mesh.h"

#include <array>

namespace pantry::models {

enum class ShelfStyle { Pantry, Household, Fridge, Produce, BoughtShelf, BoughtRack };

/// One board of a fixture. Lower ones reach further out, so that every row shows from above.
struct ShelfLevel {
    float height; ///< Of the surface that units stand on.
    float depth;  ///< From the fixture's back to the board's front edge.
};

/// A fixture stands on its origin, with its back on z = 0 and its front towards -z.
struct Shelving {
    static constexpr float width = 2.1f;
    static constexpr float edgeHeight = 0.15f; ///< Of the strip along each board that carries the price tag.
    static constexpr Vec2 signSize{1.9f, 0.42f};

    MeshPtr mesh;
    std::array<ShelfLevel, 3> levels; ///< From the floor up.
    Vec3 sign;                        ///< The middle of the blank face of its sign.
    /// What overhangs the top row, an awning or a cooler's hood: between these heights, this far out from the back.
    /// Nothing does where `canopyDepth` is 0.
    float canopyLow = 0, canopyHigh = 0;
    float canopyDepth = 0;
};

const Shelving& shelving(ShelfStyle style);
/// What the back of a free-standing shelf shows.
MeshPtr shelfBackDisplay();
/// The plate of a price tag, centred on its origin, with its face on z = 0.
MeshPtr priceTagPlate();
inline constexpr Vec2 priceTagSize{0.74f, 0.21f};

} // namespace pantry::models
