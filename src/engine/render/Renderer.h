#pragma once

#include "engine/render/Overlay.h"

namespace pantry {

struct DrawCost {
    int drawCalls = 0;
    int triangles = 0;
    std::size_t bytesSent = 0;        ///< Into the driver's buffers and textures.
    std::size_t sceneryBytesSent = 0; ///< The share of `bytesSent` that went to the static scenery.
};

/// How the meshes reach the graphics driver.
enum class DrawPath {
    /// Software on a software renderer, hardware otherwise. The environment variable `PANTRY_DRAW_PATH`, set to
    /// `software` or `hardware`, chooses either on any driver.
    Automatic,
    /// A software renderer shades every vertex it is sent on the processor, so each pass sends only the triangles
    /// that face it and are large enough to see, chosen afresh each frame.
    Software,
    /// A graphics card culls faces for nothing and pays for every upload, so the scenery's triangles are sent once
    /// and each pass draws ranges of them, leaving out whole blocks.
    Hardware,
};

/// Draws the world as the main camera sees it, and the interface over it. It only reads the scene.
/// It needs the OpenGL ES 3 context of a `Window` for as long as it lives.
class Renderer {
public:
    explicit Renderer(DrawPath path = DrawPath::Automatic);
    ~Renderer();

    /// The path chosen: never `Automatic`.
    DrawPath path() const;

    DrawCost draw(const Overlay& overlay);
    /// Draws a still and reads it back. Time is no object, so its edges are as smooth as a graphics card makes them.
    Pixels photograph(const Overlay& overlay);
    /// Waits for the graphics card, so that a frame can be timed.
    void finish() const;

private:
    struct Passes;
    std::unique_ptr<Passes> passes;
    long framesDrawn = 0;
    std::uint64_t sceneDrawn = 0;
};

} // namespace pantry
