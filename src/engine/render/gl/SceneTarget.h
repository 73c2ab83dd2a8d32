#pragma once

#include "engine/render/gl/Gl.h"

namespace pantry::gl {

/// Somewhere other than the screen to draw the world: smaller, or with several samples to a pixel.
class SceneTarget {
public:
    SceneTarget(glm::ivec2 size, int samples);

    void bind() const;
    void copyToScreen(glm::ivec2 screenSize) const;

    const glm::ivec2 size;
    const int samples; ///< 0 for plain pixels. With more, it must be as large as the screen.

private:
    Framebuffer target;
    Renderbuffer color;
    Renderbuffer depth;
};

} // namespace pantry::gl
