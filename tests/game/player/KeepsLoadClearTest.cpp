#include "game/player/KeepsLoadClear.h"
#include "engine/Engine.h"
#include "engine/navigation/Agent.h"
#include "engine/navigation/MakesWay.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

namespace pantry {
namespace {

/// A carrier facing along +z with a carton held before the chest, and perhaps somebody standing in front.
class KeepsLoadClearTest : public testing::Test {
protected:
    void carry(float give = 0.66f) {
        Object& carrier = world().add("Carrier");
        this->carrier = &carrier;
        carrier.add<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.9f, 0));
        carrier.add<Body>().isKinematic = true;
        Object& model = carrier.addChild("Model");
        Object& holdPoint = model.addChild("HoldPoint", {0, 1, 0.45f});
        box = &holdPoint.addChild("Box");
        box->add<BoxCollider>(Vec3(0.58f, 0.36f, 0.42f)).setEnabled(false); // Not solid while it is carried.
        model.add<KeepsLoadClear>(holdPoint, 0.66f, give);
    }

    /// Somebody who walks about, standing still where the load would be swung to.
    static void standSomebodyAt(Vec3 place) {
        Object& walker = world().add("Walker", {place});
        Object& figure = walker.addChild("Figure");
        figure.add<InTheWay>(0.3f);
        // As a shopper's: it stops only the player's character, and so is not scenery.
        figure.add<Body>().isKinematic = true;
        figure.add<CapsuleCollider>(0.2f, 1.6f, Vec3(0, 0.8f, 0)).blocks = layerNamed("Ignore");
        walker.add<MakesWay>(walker.add<Agent>(), figure);
    }

    /// Walks on for half a second into a wall close before the load; where the carrier is held back to along z.
    float walkIntoAWall() {
        navigation().setArea(Travel::OnFoot, {.patches = {{{-4, -4}, {4, 4}}}});
        world().build([&] {
            world().add("Wall", {Vec3(0, 1, 0.6f)}).add<BoxCollider>(Vec3(3, 2, 0.4f));
            carry(0.05f);
        });
        for (float time = 0; time < 0.5f; time += 1.0f / 60) {
            carrier->get<Body>().velocity = worldForward;
            world().runFrame(1.0f / 60);
        }
        return carrier->position().z;
    }

    static void run(float seconds) {
        for (float time = 0; time < seconds; time += 1.0f / 60)
            world().runFrame(1.0f / 60);
    }

    Engine engine;
    Object* carrier = nullptr;
    Object* box = nullptr;
};

TEST_F(KeepsLoadClearTest, ALoadIsDrawnInFromSomebodyStandingBeforeIt) {
    navigation().setArea(Travel::OnFoot, {.patches = {{{-4, -4}, {4, 4}}}});
    standSomebodyAt({0.1f, 0, 0.85f});
    world().build([&] { carry(); });
    run(0.5f);
    // Their arms reach about a quarter of a metre from their middle; the carton's near face is 0.21 m from its own.
    EXPECT_GT(glm::distance(level(box->position()), Vec3(0.1f, 0, 0.85f)), 0.45f);
}

TEST_F(KeepsLoadClearTest, ALoadStaysWhereItIsHeldWithNobodyBeforeIt) {
    navigation().setArea(Travel::OnFoot, {.patches = {{{-4, -4}, {4, 4}}}});
    standSomebodyAt({0, 0, -1.5f}); // Behind the carrier.
    world().build([&] { carry(); });
    run(0.5f);
    EXPECT_NEAR(box->position().z, 0.45f, 0.01f);
}

// Walking on into a wall that the load is held against draws the body back, but never into somebody behind it.
TEST_F(KeepsLoadClearTest, ALoadHeldAgainstAWallHoldsTheBodyBack) {
    EXPECT_LT(walkIntoAWall(), -0.07f);
}

TEST_F(KeepsLoadClearTest, ALoadHeldAgainstAWallHoldsTheBodyBackButNotIntoSomebodyBehind) {
    standSomebodyAt({0, 0, -0.54f}); // Their body and the carrier's stand 0.04 m apart.
    EXPECT_GT(walkIntoAWall(), -0.05f);
}

} // namespace
} // namespace pantry
