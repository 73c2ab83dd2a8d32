/*
 * Builds solids with ModelBuilder and checks them by numbers: a signed volume for a table of
 * shapes, then the bounds of a model in which a shape and its group are both turned. The volume is
 * summed from the triangles alone, so a hole, a face wound inwards or a wrong dimension shows up
 * in one figure.
 */
#include "content/models/ModelBuilder.h"

#include <gtest/gtest.h>

namespace pantry {
namespace {

/// Comes out right only for a surface that is closed and faces outwards everywhere.
float volumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // A closed surface gives the same sum from wherever it is measured. The shift moves the
        // origin off the planes of faces that pass through it, which would add nothing to the sum
        // and so could be missing unnoticed.
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position + Vec3{1, 2, 3}; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(ModelBuilder, SolidsAreClosedAndFaceOutwards) {
    using Model = ModelBuilder;
    static constexpr Color c = palette::red;
    const struct {
        const char* name;
        void (*describe)(Model&);
        float volume;
    } cases[] = {
        {"box", [](Model& m) { m.box({1, 2, 3}, c); }, 6},
        {"bevelled box", [](Model& m) { m.box({1, 2, 3}, c, 0.05f); }, 5.97f},
        {"cylinder", [](Model& m) { m.cylinder(1, 2, c, 48, 0.02f); }, 2 * pi},
        {"cone", [](Model& m) { m.cone(1, 0, 3, c, 48); }, pi},
        {"ellipsoid", [](Model& m) { m.ellipsoid({1, 3, 1}, c, 48); }, 4 * pi},
        {"capsule", [](Model& m) { m.capsule(1, 3, c, 48); }, pi * 7 / 3},
        {"torus", [](Model& m) { m.torus(2, 0.5f, c, 48, 48); }, pi * pi},
        {"tube", [](Model& m) { m.tube({0, 0, 2}, {0, 0, 0}, 1, c, 48); }, 2 * pi},
        {"concave", [](Model& m) { m.extrude({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 1, c, 0.02f); }, 3},
        {"hipped roof", [](Model& m) { m.roof({2, 3, 2}, c, 1); }, 4},
        {"copies", [](Model& m) { m.box({1, 1, 1}, c).at(2, 0, 0).mirroredX().repeated(3, {0, 2, 0}).flat(); }, 6},
    };
    for (const auto& [name, describe, volume] : cases) {
        Model model;
        describe(model);
        // The expected volumes are those of the smooth, sharp-edged shapes. Facets cut a little
        // off: a circle of 48 sides has 0.3% less area, well within the 1.5% allowed.
        EXPECT_NEAR(volumeOf(*model.build()), volume, volume * 0.015f) << name;
    }
}

TEST(ModelBuilder, AShapeTurnsAboutItsOwnOriginAndAGroupAboutTheModels) {
    ModelBuilder model;
    // The inner turn leaves the box at x = 10 with its footprint now 2 by 4. The outer one swings
    // it to z = -10 and brings the footprint back to 4 by 2.
    model.group([&] { model.box({4, 1, 2}, palette::red).on(10, 0, 0).yawed(90); }).yawed(90);
    const Bounds bounds = model.build()->bounds;
    EXPECT_LT(glm::distance(bounds.center(), Vec3{0, 0.5f, -10}), 1e-4f);
    EXPECT_LT(glm::distance(bounds.size(), Vec3{4, 1, 2}), 1e-4f);
}

} // namespace
} // namespace pantry
