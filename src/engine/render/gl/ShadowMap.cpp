/*
 * Aims a depth texture along the sun's light at the ground around the camera's view. begin() picks
 * a square ahead of the camera, binds and clears the texture, and returns the viewpoint from which
 * the casters are to be drawn next. It also sets `worldToMap`, which fits that same square.
 */
#include "engine/render/gl/ShadowMap.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace pantry::gl {
namespace {

constexpr float radius = 24;
constexpr float halfDepth = 70;

} // namespace

ShadowMap::ShadowMap(int side) : side(side), texelSize(2 * radius / float(side)) {
    allocateTexture(depth, GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, {side, side});
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

Viewpoint ShadowMap::begin(const Viewpoint& camera, Vec3 cameraForward, Vec3 toSun) {
    const Quat toLight = glm::conjugate(facing(-toSun));
    // Moving by whole texels keeps the edges of shadows from crawling.
    const Vec3 middle = glm::round(toLight * level(camera.eye + cameraForward * radius * 0.7f) / texelSize) * texelSize;
    const Mat4 worldToClip = glm::orthoLH_NO(middle.x - radius, middle.x + radius, middle.y - radius, middle.y + radius,
                                             middle.z - halfDepth, middle.z + halfDepth) *
                             glm::mat4_cast(toLight);
    // Clip space runs from -1 to 1 and the texture from 0 to 1, so -1 lands on 0 and 1 stays 1.
    worldToMap = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * worldToClip;

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, side, side);
    State{}.apply();
    glClear(GL_DEPTH_BUFFER_BIT);

    Viewpoint sun(worldToClip, camera.eye);
    // With a w of 0 this is a direction, so only the way a triangle faces counts, not where it
    // lies.
    sun.watcher = {toSun, 0};
    sun.range = camera.range;
    sun.detail = camera.detail;
    sun.castersOnly = true;
    return sun;
}

} // namespace pantry::gl
