#pragma once

#include "engine/core/Listed.h"
#include "engine/render/Material.h"

namespace pantry {

/// Draws a mesh at its object. Any field may change at any time.
class MeshView : public Listed<MeshView> {
public:
    explicit MeshView(MeshPtr mesh = {}) : mesh(std::move(mesh)) {}

    MeshPtr mesh;
    Color tint = colors::white;
    MaterialPtr material; ///< `atmosphere().material` when empty.
    /// Scenery: merged with its neighbours into one draw. Moving, showing or hiding it merges the block again.
    bool isStatic = false;
    /// Blended by the alpha of its vertices and tint: glass, a pool of lamplight.
    bool seeThrough = false;
    /// Shows its colours as they are, whatever the light.
    bool unlit = false;
    bool castsShadow = true;
    /// Metres beyond which it is left out. At 0 its size decides: the smaller, the sooner.
    float drawDistance = 0;
};

/// Draws a mesh whose vertices follow bones.
class SkinnedMeshView : public Listed<SkinnedMeshView> {
public:
    MeshPtr mesh;
    Color tint = colors::white;
    float drawDistance = 70;

    /// Call it while the bones stand as the mesh was modelled, in the space of this object.
    void bind(std::vector<Ref<Object>> skeleton);

    std::vector<Ref<Object>> bones;
    std::vector<Mat4> meshToBone; ///< One for each bone; `bind` fills it in.
};

/// A line around the meshes at and below its object.
class Outline : public Listed<Outline> {
public:
    Color color = colors::green;
    float width = 0; ///< Pixels on a screen 1080 high.
};

/// A soft dark patch on the ground under its object, fading as the object rises.
class BlobShadow : public Listed<BlobShadow> {
public:
    explicit BlobShadow(float radius = 0.45f) : radii(radius) {}
    explicit BlobShadow(Vec2 radii) : radii(radii) {}

    Vec2 radii; ///< Across the object and along it.
    float strength = 0.35f;
    float groundHeight = 0.05f; ///< Clear of kerbs and floor tiles.
};

/// A ribbon lying flat along points in the world, with arrowheads that run towards the last.
class LineView : public Listed<LineView> {
public:
    std::vector<Vec3> points;
    float width = 0.5f;
    float lift = 0.07f; ///< Above its points.
    Color color = rgb(0x2FB8FF, 0.8f);
};

} // namespace pantry
