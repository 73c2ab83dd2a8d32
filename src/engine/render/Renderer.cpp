#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/GroundMarks.h"
#include "engine/render/gl/OutlinePass.h"
#include "engine/render/gl/OverlayPass.h"
#include "engine/render/gl/SceneTarget.h"
#include "engine/render/gl/SkyPass.h"
#include "engine/render/gl/SurfacePass.h"

namespace pantry {
namespace {

/// Each time, the idle code that the frames since have touched is let go.
constexpr int framesBetweenReleases = 300;

struct QualityLevel {
    float resolution; ///< Of the world. The interface is always sharp.
    int samples;
    float range;  ///< Metres to the end of the haze.
    float detail; ///< Multiplies every draw distance.
    float speck;  ///< Triangles that cover less of a pixel are left out.
    int shadowMapSide;
};

QualityLevel levelOf(Quality quality, bool thrifty) {
    switch (quality) {
    case Quality::Low: return {0.6f, 0, 90, 0.7f, 0.5f, 768};
    case Quality::Medium: return {1, thrifty ? 0 : 4, 170, 1, 0.25f, 1536};
    default: return {1, 4, 280, 1.8f, 0.03f, 2048};
    }
}

bool isSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

DrawPath chosen(DrawPath asked, bool software) {
    if (asked != DrawPath::Automatic)
        return asked;
    const char* named = std::getenv("PANTRY_DRAW_PATH");
    const std::string_view name = named ? named : "";
    if (name == "software" || name == "hardware")
        return name == "software" ? DrawPath::Software : DrawPath::Hardware;
    if (!name.empty())
        logWarning("PANTRY_DRAW_PATH is \"{}\", not software or hardware, so the driver chooses", name);
    return software ? DrawPath::Software : DrawPath::Hardware;
}

glm::ivec2 screenSize() {
    return device().screenSize;
}

void bindScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenSize().x, screenSize().y);
}

void clearTo(Color color) {
    gl::State{}.apply();
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

} // namespace

struct Renderer::Passes {
    explicit Passes(DrawPath asked) : path(chosen(asked, software)), surfaces(path == DrawPath::Software) {}

    void prepareTargets(const QualityLevel& level);
    void drawWorld(const Camera& camera, const Overlay& overlay);

    /// A software renderer is sent each frame whole: flushing it part way, so that its threads fill pixels while the
    /// rest is sent, cost more of the processor, and more time, than it saved.
    const bool software = isSoftwareRenderer();
    /// Multisampling triples the cost of a frame in software, so there only the highest quality has it.
    bool thrifty = software;
    /// Only decides how triangles are sent: the multisampling above follows the driver.
    const DrawPath path;
    gl::SurfacePass surfaces;
    gl::FlatPainter flat;
    gl::SkyPass sky;
    gl::GroundMarks groundMarks;
    gl::OutlinePass outlines;
    gl::OverlayPass interface;
    std::optional<gl::SceneTarget> target;
    std::optional<gl::ShadowMap> shadows;
};

void Renderer::Passes::prepareTargets(const QualityLevel& level) {
    const glm::ivec2 size = glm::ceil(device().screenSize * level.resolution);
    if (size == screenSize() && level.samples == 0)
        target.reset();
    else if (!target || target->size != size || target->samples != level.samples)
        target.emplace(size, level.samples);

    if (!Sun::anyCastsShadows())
        shadows.reset();
    else if (!shadows || shadows->side != level.shadowMapSide)
        shadows.emplace(level.shadowMapSide);
}

void Renderer::Passes::drawWorld(const Camera& camera, const Overlay& overlay) {
    const QualityLevel level = levelOf(atmosphere().quality, thrifty);
    prepareTargets(level);

    const Mat4 projection = camera.projectionMatrix(device().screenSize.x / device().screenSize.y);
    gl::Viewpoint view(projection * camera.viewMatrix(), camera.object().position());
    const gl::Lighting lighting(view.eye, glm::min(level.range, camera.farPlane));
    view.range = lighting.fogEnd;
    view.detail = level.detail;
    const float pixelAtOneMetre = 2 / (projection[1][1] * device().screenSize.y * level.resolution);
    view.speck = level.speck * pixelAtOneMetre * pixelAtOneMetre;

    surfaces.update();
    if (shadows) {
        surfaces.look(shadows->begin(view, camera.object().forward(), lighting.toSun));
        surfaces.drawDepth();
    }

    target ? target->bind() : bindScreen();
    clearTo(atmosphere().sky.horizon);
    interface.drawOccluders(overlay, device().screenSize);
    surfaces.occlude(view, interface.occluded());
    surfaces.look(view);
    surfaces.drawSolid(lighting, shadows ? &*shadows : nullptr);
    sky.draw(flat, view.worldToClip, atmosphere().sky, lighting.toSun);
    groundMarks.draw(flat, view);
    interface.drawSheets(overlay, view);
    outlines.draw(flat, view, 2 / projection[1][1]);
    surfaces.drawSeeThrough(lighting);
    if (target) {
        target->copyToScreen(screenSize());
        bindScreen();
    }
}

Renderer::Renderer(DrawPath path) : passes(std::make_unique<Passes>(path)) {
    gl::releaseCompiler();
}

Renderer::~Renderer() = default;

DrawPath Renderer::path() const {
    return passes->path;
}

DrawCost Renderer::draw(const Overlay& overlay) {
    gl::Geometry::cost = {};
    // A new scene, a light or a panel can make the driver compile a variant of a program as it is first drawn. A new
    // scene's first frame compiles the most, so what the scene before it touched, the loading included, is let go
    // first: the compiler then holds its own pages alone, not on top of theirs.
    const std::uint64_t scene = World::exists() ? world().scenesBuilt() : 0;
    if (++framesDrawn % framesBetweenReleases == 0 || scene != sceneDrawn)
        gl::releaseIdleCode();
    sceneDrawn = scene;
    passes->interface.update(overlay);
    if (const Camera* camera = Camera::main()) {
        passes->drawWorld(*camera, overlay);
    } else {
        bindScreen();
        clearTo(atmosphere().sky.horizon);
    }
    passes->interface.drawScreen(overlay, device().screenSize);
    return gl::Geometry::cost;
}

Pixels Renderer::photograph(const Overlay& overlay) {
    passes->thrifty = false;
    draw(overlay);
    passes->thrifty = passes->software;

    Pixels shot(screenSize().x, screenSize().y);
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.bytes.data());
    // The picture's targets are let go at once, and the next frame makes its own: a run that draws nothing but its
    // pictures would otherwise hold them, tens of MiB in software, from one picture to the next.
    passes->target.reset();
    passes->shadows.reset();
    const auto row = [&](int y) { return shot.bytes.begin() + 4L * y * shot.width; };
    for (int y = 0; y < shot.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(shot.height - 1 - y));
    return shot;
}

void Renderer::finish() const {
    glFinish();
}

} // namespace pantry
