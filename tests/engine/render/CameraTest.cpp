/*
 * Checks which camera counts as the main one, and that rays through screen points and projections
 * back to the screen agree.
 */
#include "engine/render/Camera.h"

#include "engine/device/Device.h"
#include "support/WorldTest.h"

namespace pantry {
namespace {

struct CameraTest : WorldTest {
    Device machine;
};

TEST_F(CameraTest, TheMainCameraHasTheHighestPriorityAndThenIsTheLatest) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto& first = stage.add("first").add<Camera>();
    auto& second = stage.add("second").add<Camera>();
    EXPECT_EQ(Camera::main(), &second);
    // Hiding and showing again makes the first camera the latest, so it wins while priorities are
    // equal.
    first.hide();
    first.show();
    EXPECT_EQ(Camera::main(), &first);
    second.priority = 1;
    EXPECT_EQ(Camera::main(), &second);
    second.object().destroy();
    runFrames();
    EXPECT_EQ(Camera::main(), &first);
}

TEST_F(CameraTest, ARayLeadsBackToItsScreenPoint) {
    const auto& camera = stage.add("camera", {{1, 2, 3}, euler(20, 130, 0)}).add<Camera>();
    const Ray ray = camera.rayThrough({100, 600});
    EXPECT_LT(glm::distance(*camera.toScreen(ray.origin + ray.direction * 5.0f), Vec2(100, 600)), 0.01f);
    // A point behind the camera has no place on the screen.
    EXPECT_FALSE(camera.toScreen(ray.origin - ray.direction));
}

} // namespace
} // namespace pantry
