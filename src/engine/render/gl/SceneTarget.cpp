/*
 * Sets up renderbuffers of a chosen size and sample count to draw into in place of the screen, and
 * copies their colour to the screen afterwards.
 */
#include "engine/render/gl/SceneTarget.h"

namespace pantry::gl {

SceneTarget::SceneTarget(glm::ivec2 size, int samples) : size(size), samples(samples) {
    // Samples can be resolved only onto a screen of the very same format.
    GLint screenAlphaBits = 0;
    // GL_ALPHA_BITS describes the framebuffer that is bound, so the screen has to be bound before
    // asking.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &screenAlphaBits);

    const auto attach = [&](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    bind();
    attach(color, screenAlphaBits > 0 ? GL_RGBA8 : GL_RGB8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void SceneTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
}

// Leaves the screen bound for drawing but the viewport as it was. Blending between pixels is
// needed only when the sizes differ.
void SceneTarget::copyToScreen(glm::ivec2 screenSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, screenSize.x, screenSize.y, GL_COLOR_BUFFER_BIT,
                      size == screenSize ? GL_NEAREST : GL_LINEAR);
}

} // namespace pantry::gl
