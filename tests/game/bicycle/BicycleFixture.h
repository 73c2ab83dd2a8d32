#pragma once

#include "content/scenes/Bicycle.h"
#include "engine/Engine.h"
#include "game/bicycle/BicycleStatus.h"
#include "game/bicycle/RideKeys.h"
#include "game/state/GameReferance.h"

#include <gtest/gtest.h>

namespace pantry::TarvoScripts {

/// Does to the bicycle what getting on it does.
inline void mount(const Bicycle& bicycle) {
    bicycle.frame.get<Body>().isKinematic = false;
    bicycle.frame.get<BicycleController>().setEnabled(true);
    bicycle.frame.get<BicycleStatus>().setEnabled(true);
    bicycle.rider.show();
    bicycle.camera.show();
}

/// The delivery bicycle on open ground, facing +z. Nothing has run yet, so a test may still change its settings.
class BicycleFixture : public testing::Test {
protected:
    static Bicycle build() {
        std::optional<Bicycle> built;
        world().build([&] {
            world().add("Registry").add<GameReferance>();
            world().add("Ground", {{0, -0.5f, 0}}).add<BoxCollider>(Vec3(900, 1, 900));
            built.emplace(buildBicycle({}));
            mount(*built);
        });
        return *built;
    }

    /// Holds the two axes for a time. Returns how high the frame got.
    float ride(Vec2 axes, float duration, const std::function<void()>& eachFrame = {}) {
        input().setAxis("Horizontal", axes.x);
        input().setAxis("Vertical", axes.y);
        float highest = 0;
        for (long frames = std::max(1L, std::lround(duration * 60)); frames > 0; --frames) {
            world().runFrame(1.0f / 60);
            highest = std::max(highest, frame.position().y);
            if (eachFrame)
                eachFrame();
        }
        return highest;
    }
    void press(int key, Vec2 axes = {}, float duration = 0) {
        input().setKey(key, true);
        ride(axes, duration);
        input().setKey(key, false);
    }
    static void wallAt(float z) { world().add("Wall", {{0, 3, z}}).add<BoxCollider>(Vec3(40, 6, 1)); }
    float pitch() const { return angleBetween(0, frame.angles().x); }
    float roll() const { return angleBetween(0, frame.angles().z); }

    static constexpr Vec2 pedal{0, 1};
    static constexpr Vec2 brake{0, -1};

    Engine engine;
    Bicycle bicycle = build();
    Object& frame = bicycle.frame;
    BicycleController& controller = frame.get<BicycleController>();
    BicycleStatus& status = frame.get<BicycleStatus>();
};

} // namespace pantry::TarvoScripts
