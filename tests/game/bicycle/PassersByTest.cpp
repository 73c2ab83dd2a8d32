#include "engine/navigation/Agent.h"
#include "engine/navigation/MakesWay.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "game/bicycle/BicycleFixture.h"

namespace pantry::TarvoScripts {
namespace {

/// Half a person's width, to the outside of the upper arm.
constexpr float halfWidth = 0.25f;

/// The bicycle parked on a pavement, as getting off leaves it.
class PassersBy : public BicycleFixture {
protected:
    PassersBy() {
        frame.get<Body>().isKinematic = true;
        controller.setEnabled(false);
        status.setEnabled(false);
        navigation().setArea(Travel::OnFoot, {.patches = {{{-4, -4}, {4, 4}}}});
    }

    /// Somebody standing on their spot.
    static Object& addStander(Vec3 at) {
        Object& walker = world().add("Walker", {at});
        Object& figure = walker.addChild("Figure");
        figure.add<InTheWay>(0.3f);
        auto& agent = walker.add<Agent>();
        walker.add<MakesWay>(agent, figure);
        agent.setDestination(at);
        return figure;
    }

    /// From the frame's body to a point, on the ground.
    float gapToTheFrame(Vec3 point) const {
        const BoxCollider& box = frame.get<BoxCollider>();
        const Vec3 local = frame.toLocal(point);
        const Vec2 at{local.x, local.z}, middle{box.center.x, box.center.z};
        const Vec2 half = Vec2(box.size.x, box.size.z) / 2.0f;
        return glm::distance(at, glm::clamp(at, middle - half, middle + half));
    }
};

// Pushed aside against the middle of the frame, one stood in the waist between the room kept at either end.
TEST_F(PassersBy, OnePushedAsideAgainstTheBicycleKeepsOffItsFrameAllAlongIt) {
    for (const float z : {-1.0f, -0.6f, -0.3f, 0.0f, 0.3f, 0.6f, 1.0f}) {
        SCOPED_TRACE(z);
        const Object& figure = addStander({-1, 0, z});
        ride({}, 0.5f);
        // Something wide on the far side, which leaves room only nearer the frame than a body's width.
        Object& wide = world().add("Wide", {{-1.35f, 0, z}});
        wide.add<InTheWay>(0.8f);
        float nearest = 8;
        ride({}, 3, [&] { nearest = std::min(nearest, gapToTheFrame(figure.position())); });
        EXPECT_GT(nearest, halfWidth);
        figure.parent()->destroy();
        wide.destroy();
        world().runFrame(1.0f / 60);
    }
}

} // namespace
} // namespace pantry::TarvoScripts
