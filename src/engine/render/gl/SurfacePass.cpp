/*
 * Gathers the visible meshes into one list and draws it in a depth-only, a solid or a see-through
 * pass. `look` must come before the draw calls: it fills and sorts the list, uploads the instances
 * and keeps the matrix, which they all share until the next `look`. `drawAll` walks the list with
 * the program in use and takes either the solid or the see-through draws. `occlude` belongs before
 * `look`, so that hidden things are left out while the list is filled.
 */
#include "engine/render/gl/SurfacePass.h"

#include "engine/render/gl/SurfaceShaders.h"

namespace pantry::gl {
namespace {

Program variant(std::string_view defines) {
    return {shaders::surfaceVertex, shaders::surfaceFragment, defines};
}

/// OpenGL ES cannot start a draw at a given instance, so the attributes are pointed there instead.
void pointAtInstance(int instance) {
    // The instance's rows follow the vertex's own attributes, and the shader expects them from
    // location 4 on. glVertexAttribPointer records the buffer bound at that moment, so the
    // instance buffer must be bound by now.
    constexpr GLuint firstLocation = SurfaceGeometry::layout.size();
    for (GLuint row = 0; row < sizeof(Instance) / sizeof(Vec4); ++row) {
        const std::size_t offset = instance * sizeof(Instance) + row * sizeof(Vec4);
        glEnableVertexAttribArray(firstLocation + row);
        glVertexAttribDivisor(firstLocation + row, 1);
        glVertexAttribPointer(firstLocation + row, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), bufferOffset(offset));
    }
}

void setFinish(const Program& program, const Finish& finish) {
    const Material& material = finish.material ? *finish.material : *atmosphere().material;
    program.set("outdoorTint", Vec3(material.tint()));
    program.set("emission", material.emission());
    program.set("unlit", float(finish.unlit));
}

} // namespace

SurfacePass::SurfacePass(bool everyTriangle)
    : plain(variant("")),
      blended(variant("#define SEE_THROUGH")),
      scenery(everyTriangle),
      props(everyTriangle),
      skins(everyTriangle) {}

void SurfacePass::occlude(Viewpoint& viewpoint, std::span<const Occlusion::Area> covered) {
    scenery.findWalls(viewpoint, occlusion);
    for (const Occlusion::Area& area : covered)
        occlusion.cover(area);
    // The viewpoint now points into this pass, so it must not be used after the pass is gone.
    viewpoint.occlusion = &occlusion;
}

void SurfacePass::look(const Viewpoint& viewpoint) {
    worldToClip = viewpoint.worldToClip;
    list.clear();
    skins.collect(viewpoint, list);
    props.collect(viewpoint, list);
    scenery.collect(viewpoint, list);
    // Ties keep the order of the list, so that the scenery's see-through ranges stay from back to front.
    for (int place = 0; Draw & draw : list.draws)
        draw.place = place++;
    // Solid draws go from near to far, see-through ones from far to near: distances 5 and 20
    // become -5 and -20, so 20 comes first. Both kinds may mix here, as `drawAll` picks one of
    // them.
    std::ranges::sort(list.draws, {}, [](const Draw& draw) {
        return std::pair(draw.finish.seeThrough ? -draw.distance : draw.distance, draw.place);
    });

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const auto bytes = std::as_bytes(std::span(list.instances));
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_STREAM_DRAW);
    Geometry::cost.bytesSent += bytes.size();
}

const Program& SurfacePass::whenNeeded(std::optional<Program>& program, std::string_view defines) {
    if (!program) {
        program.emplace(shaders::surfaceVertex, shaders::surfaceFragment, defines);
        releaseCompiler();
    }
    return *program;
}

void SurfacePass::drawDepth() {
    const Program& program = whenNeeded(depthOnly, "#define DEPTH_ONLY");
    State{.cullBackFaces = true}.apply();
    program.use();
    program.set("worldToClip", worldToClip);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth back, more so on slopes, to keep a lit surface from shadowing
    // itself. Left enabled, it would shift the later passes too.
    glPolygonOffset(2, 6);
    drawAll(program, false);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void SurfacePass::drawSolid(const Lighting& lighting, const ShadowMap* shadows) {
    const Program& program = shadows ? whenNeeded(shadowed, "#define SHADOWED") : plain;
    State{.cullBackFaces = true}.apply();
    useLit(program, lighting);
    if (shadows) {
        glBindTexture(GL_TEXTURE_2D, shadows->depth);
        program.set("worldToShadow", shadows->worldToMap);
        program.set("shadowLift", shadows->texelSize);
        // Half a texel in map coordinates, so the shader's two samples lie one texel apart on each
        // axis.
        program.set("shadowBlur", 0.5f / float(shadows->side));
    }
    drawAll(program, false);
}

void SurfacePass::drawSeeThrough(const Lighting& lighting) {
    State{.depth = Depth::Test, .blend = true, .cullBackFaces = true}.apply();
    useLit(blended, lighting);
    drawAll(blended, true);
}

void SurfacePass::useLit(const Program& program, const Lighting& lighting) const {
    program.use();
    program.set("worldToClip", worldToClip);
    program.set("eye", lighting.eye);
    program.set("toSun", lighting.toSun);
    program.set("sunColor", lighting.sunColor);
    program.set("skyLight", lighting.skyLight);
    program.set("groundLight", lighting.groundLight);
    program.set("fogColor", lighting.fogColor);
    // In the shader this becomes (w - fogStart) / (fogEnd - fogStart). With fog from 50 to 150, a
    // w of 100 gives 0.01 * 100 - 0.5 = 0.5. The two distances must differ.
    program.set("fogRamp", Vec2(1, -lighting.fogStart) / (lighting.fogEnd - lighting.fogStart));
    program.set("roomLow[0]", lighting.rooms[0].low);
    program.set("roomHigh[0]", lighting.rooms[0].high);
    program.set("roomLow[1]", lighting.rooms[1].low);
    program.set("roomHigh[1]", lighting.rooms[1].high);
}

void SurfacePass::drawAll(const Program& program, bool seeThrough) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    std::optional<Finish> finish;
    for (const Draw& draw : list.draws) {
        if (draw.finish.seeThrough != seeThrough)
            continue;
        // Starts out empty in each call, so the first draw sets its finish for this program; later
        // ones do so only on a change.
        if (finish != draw.finish)
            setFinish(program, finish.emplace(draw.finish));
        draw.geometry->bind();
        pointAtInstance(draw.firstInstance);
        if (draw.depthFirst) {
            // Lays down the depth without colour first, so that the draw after it shows the
            // nearest surface and not the layers behind. Depth writing stays off afterwards, so a
            // solid draw does not belong in the same loop.
            glColorMask(false, false, false, false);
            glDepthMask(true);
            draw.geometry->draw(draw.firstIndex, draw.indexCount, draw.instanceCount);
            glColorMask(true, true, true, true);
            glDepthMask(false);
        }
        draw.geometry->draw(draw.firstIndex, draw.indexCount, draw.instanceCount);
    }
}

} // namespace pantry::gl
