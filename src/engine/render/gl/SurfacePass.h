#pragma once

#include "engine/render/gl/Lighting.h"
#include "engine/render/gl/Props.h"
#include "engine/render/gl/Scenery.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/Skins.h"

#include <optional>

namespace pantry::gl {

/// Draws the meshes of the scene.
class SurfacePass {
public:
    /// With `everyTriangle`, each pass chooses the triangles that it sends, for a software renderer.
    explicit SurfacePass(bool everyTriangle);

    /// Once a frame, before anything else.
    void update() { scenery.update(); }
    /// Lets a viewpoint leave out what the scenery, and the areas covered on the screen, hide from it, until the next
    /// call.
    void occlude(Viewpoint& viewpoint, std::span<const Occlusion::Area> covered = {});
    /// Chooses what the calls below draw.
    void look(const Viewpoint& viewpoint);

    void drawDepth();
    void drawSolid(const Lighting& lighting, const ShadowMap* shadows);
    void drawSeeThrough(const Lighting& lighting);

private:
    void useLit(const Program& program, const Lighting& lighting) const;
    void drawAll(const Program& program, bool seeThrough);

    /// Compiles a shadows-only program the first time that it is needed.
    static const Program& whenNeeded(std::optional<Program>& program, std::string_view defines);

    Program plain, blended;
    /// Shadows are off by default, and each program holds memory in the driver for as long as it lives.
    std::optional<Program> shadowed, depthOnly;
    Scenery scenery;
    Occlusion occlusion;
    Props props;
    Skins skins;
    DrawList list;
    Buffer instanceBuffer;
    Mat4 worldToClip{1};
};

} // namespace pantry::gl
