#pragma once

#include "engine/render/Overlay.h"

namespace pantry {

struct DrawCost {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the world as the main camera sees it, and the interface over it. It only reads the scene.
/// It needs the OpenGL ES 3 context of a `Window` for as long as it lives.
class Renderer {
public:
    Renderer();
    ~Renderer();

    DrawCost draw(const Overlay& overlay);
    /// Draws a still and reads it back. Time is no object, so its edges are as smooth as a graphics card makes them.
    Pixels photograph(const Overlay& overlay);
    /// Waits for the graphics card, so that a frame can be timed.
    void finish() const;

private:
    struct Passes;
    std::unique_ptr<Passes> passes;
};

} // namespace pantry
