#pragma once

#include "content/models/Palette.h"
#include "engine/render/Mesh.h"

#include <functional>
#include <string_view>
#include <vector>

namespace pantry {

class ModelBuilder;

/// What was just added to a `ModelBuilder`. Each call changes it at once and returns it, so calls chain.
class Shape {
public:
    // Placing. A shape turns and scales about its own origin, wherever that has been moved to.

    /// Moves it by this much: from the model's origin, to there.
    Shape& at(Vec3 offset);
    Shape& at(float x, float y, float z) { return at({x, y, z}); }
    /// Like `at`, but its lowest point comes to rest at that height. Turn and scale it first.
    Shape& on(Vec3 spot);
    Shape& on(float x, float y, float z) { return on({x, y, z}); }
    Shape& turned(Quat rotation);
    Shape& turned(float x, float y, float z) { return turned(euler(x, y, z)); }
    Shape& yawed(float degrees) { return turned(0, degrees, 0); }
    /// Lays an upright shape (cylinder, capsule, torus, lathe) so that its top points along +x or +z.
    Shape& alongX() { return turned(0, 0, -90); }
    Shape& alongZ() { return turned(90, 0, 0); }
    /// Lays a decal on its back, its top edge towards +z.
    Shape& faceUp() { return turned(90, 0, 0); }
    Shape& placed(const Pose& pose) { return turned(pose.rotation).at(pose.position); }
    Shape& scaled(Vec3 factors);
    Shape& scaled(float x, float y, float z) { return scaled({x, y, z}); }
    Shape& scaled(float factor) { return scaled(Vec3(factor)); }

    // Reshaping

    /// Scales its top along x and z, leaving its bottom as it is.
    Shape& tapered(float x, float z);
    /// Moves every point, given in the model's space. Smooth shading is kept, so bend gently or add `flat`.
    Shape& warped(const std::function<Vec3(Vec3)>& move);
    /// Pushes its points about at random, for rocks, foliage and loaves. Implies `flat`.
    Shape& roughened(float distance, int seed = 0);

    // Copying. These come last in a chain, straight after the shape is added; what follows applies to all copies.

    /// Adds its mirror image across the model's x = 0 or z = 0.
    Shape& mirroredX() { return addMirrorImage({-1, 1, 1}); }
    Shape& mirroredZ() { return addMirrorImage({1, 1, -1}); }
    /// `count` in all, each `step` from the one before.
    Shape& repeated(int count, Vec3 step);
    /// `count` in all, evenly round an axis through the model's origin.
    Shape& ringed(int count, Vec3 axis = worldUp);
    /// Seen from behind as well.
    Shape& twoSided();

    // Painting

    /// Faceted instead of smooth.
    Shape& flat();
    Shape& colored(Color color);
    /// From its own colour at the bottom to this one at the top, or along another direction.
    Shape& fadingTo(Color color, Vec3 direction = worldUp);
    /// Colours each point from its place in the model and its present colour.
    Shape& painted(const std::function<Color(Vec3, Color)>& paint);
    /// Baked ambient occlusion: darker towards its bottom and on its underside.
    Shape& shaded(float amount = 0.25f);
    /// Lights up after dark, as a window or a lamp does.
    Shape& glowing(float amount = 1);
    /// As bright by night as by day, wherever it stands: a screen, a lit sign.
    Shape& evenlyLit(float amount = 1);
    /// Raises that to at least what `amountAt` gives for each point's place.
    Shape& evenlyLit(const std::function<float(Vec3)>& amountAt);

    // Skinning

    Shape& boundTo(int bone);
    /// A joint: follows `first` at the point `from`, `second` at the point `to`, and both in between.
    Shape& boundBetween(int first, Vec3 from, int second, Vec3 to);

private:
    friend class ModelBuilder;

    /// Where a run of points and triangles starts or ends.
    struct Mark {
        std::uint32_t point, triangle;
    };

    Shape(ModelBuilder& owner, Mark start);
    template <class Visit>
    void eachPoint(Visit&& visit);
    /// The least and greatest reach of its points along a direction.
    Vec2 extent(Vec3 direction);
    Shape copy();
    Shape& addMirrorImage(Vec3 signs);
    Shape& adoptCopies();
    void reverseWinding();

    ModelBuilder* model;
    Mark first, end;
    Vec3 origin{};
};

/// Makes one mesh out of simple coloured shapes:
///
///     ModelBuilder stool;
///     stool.cylinder(0.2f, 0.05f, palette::wood).on(0, 0.45f, 0);
///     stool.tube({0.18f, 0, 0}, {0.1f, 0.45f, 0}, 0.02f, palette::steel).ringed(3).shaded();
///     MeshPtr mesh = stool.build();
///
/// Shapes start centred on the origin, unless they are given by points; round ones stand upright.
class ModelBuilder {
public:
    using Outline2D = std::vector<Vec2>;

    // Solids

    /// 12 triangles, or 44 with a bevel, which shades like a rounded edge.
    Shape box(Vec3 size, Color color, float bevel = 0);
    Shape boxBetween(Vec3 corner, Vec3 opposite, Color color, float bevel = 0);
    Shape cylinder(float radius, float height, Color color, int sides = 12, float bevel = 0);
    /// A `topRadius` of 0 gives a point.
    Shape cone(float bottomRadius, float topRadius, float height, Color color, int sides = 12);
    /// About `sides` squared triangles.
    Shape sphere(float radius, Color color, int sides = 10);
    Shape ellipsoid(Vec3 radii, Color color, int sides = 10);
    /// The upper half of a sphere, open underneath, its rim at y = 0.
    Shape dome(float radius, Color color, int sides = 10);
    /// `height` includes both ends.
    Shape capsule(float radius, float height, Color color, int sides = 10);
    /// Spins (radius, y) points about y. List them up the outside; a radius of 0 closes an end. Sharp corners stay so.
    Shape lathe(const Outline2D& profile, Color color, int sides = 12);
    /// Lies flat. `tubeRadius` is half its thickness.
    Shape torus(float radius, float tubeRadius, Color color, int sides = 16, int tubeSides = 6);
    Shape tube(Vec3 from, Vec3 to, float radius, Color color, int sides = 6);
    Shape tube(const std::vector<Vec3>& path, float radius, Color color, int sides = 6);
    /// With a radius for each point of the path: bananas, horns, limbs.
    Shape tube(const std::vector<Vec3>& path, const std::vector<float>& radii, Color color, int sides = 6);
    /// A bar whose section is (width, height).
    Shape beam(Vec3 from, Vec3 to, Vec2 section, Color color, float bevel = 0);
    /// An (x, y) outline, concave or not and in either direction, made `depth` thick along z.
    Shape extrude(const Outline2D& outline, float depth, Color color, float bevel = 0);
    /// Its ridge runs along x, shortened at each end by `hip`.
    Shape roof(Vec3 size, Color color, float hip = 0);

    // Decals: one-sided, in the plane z = 0, seen from -z (by someone looking along +z, with +x on their right)

    Shape panel(Vec2 size, Color color, float cornerRadius = 0);
    Shape disc(float radius, Color color, int sides = 12);
    Shape ring(float innerRadius, float outerRadius, Color color, int sides = 16);
    /// A disc that fades from one colour in the middle to another at the rim.
    Shape halo(float radius, Color middle, Color rim, int sides = 12);
    Shape polygon(const Outline2D& outline, Color color);
    /// A line of even width through (x, y) points.
    Shape stroke(const Outline2D& path, float width, Color color);
    /// One centred line of capitals, digits and & $ % . , ! ? ' - + : /. About 20 triangles a letter.
    Shape text(std::string_view words, float height, Color color, float weight = 0.2f);
    static float textWidth(std::string_view words, float height);
    /// A convex face in space, seen from the side on which its corners run clockwise.
    Shape face(const std::vector<Vec3>& corners, Color color);

    // Nesting

    /// All that `describe` adds, as one shape whose origin is the model's.
    Shape group(const std::function<void()>& describe);
    /// A copy of another model.
    Shape add(const ModelBuilder& other);
    /// Everything so far.
    Shape all() { return {*this, {0, 0}}; }

    int triangleCount() const { return int(triangles.size()); }
    MeshPtr build() const;

private:
    friend class Shape;

    struct Triangle {
        std::uint32_t a, b, c; ///< Clockwise from outside.
        bool flat = false;
    };

    /// A `Vertex` at full precision, for as long as the model is being shaped and shaded.
    struct Point {
        Vec3 position{};
        Vec3 normal = worldUp;
        Color color = colors::white;
        float glow = 0;
        float indoor = 0;
        std::array<std::uint8_t, 2> bones{};
        float weight = 1;
    };

    Shape::Mark mark() const { return {std::uint32_t(points.size()), std::uint32_t(triangles.size())}; }
    std::uint32_t addPoint(Vec3 position, Vec3 normal, Color color);
    /// Winds it to agree with its points' normals, and drops it if it has no area.
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// Joins two consecutive rings of points, the first of which starts at `start`.
    void joinRings(std::uint32_t start, int ringSize);
    void addCap(const Outline2D& outline, float z, float normalZ, Color color);
    /// The same outline running anticlockwise, without repeated points.
    static Outline2D anticlockwise(Outline2D outline);

    std::vector<Point> points;
    std::vector<Triangle> triangles;
};

/// The mesh of whatever `describe` adds to a new builder.
template <class Describe>
MeshPtr modelOf(Describe describe) {
    ModelBuilder m;
    describe(m);
    return m.build();
}

/// Points along an ellipse, both ends included. Degrees run from +x towards +y.
std::vector<Vec2> arcPoints(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees, int steps);
std::vector<Vec2> roundedRectangle(Vec2 size, float cornerRadius, int cornerSteps = 3);
/// A smooth curve through the points, for `tube`.
std::vector<Vec3> smoothPath(const std::vector<Vec3>& through, int stepsPerSpan = 4);

} // namespace pantry
