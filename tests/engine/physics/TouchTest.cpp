/*
 * Moves bodies in and out of a trigger zone, drops one on the ground, and checks which touch
 * events are raised and in what order. Witness components turn most events into lines of text in
 * one shared list, which heard() empties after running a few frames. The order of the lines is
 * therefore the order of the events across all objects. Only the impact velocity and the resting
 * normal are kept in the Witness itself, for tests that need the numbers.
 */
#include "engine/physics/PhysicsFixture.h"

namespace pantry {
namespace {

using Lines = std::vector<std::string>;

struct Witness : Component {
    explicit Witness(Lines& lines) : lines(lines) {}

    void note(std::string_view what, const Collider& other) {
        lines.push_back(fmt::format("{} {} {}", object().name, what, other.object().name));
    }
    void onTriggerEnter(Collider& other) override {
        note("meets", other);
        if (closesOnEntry)
            object().get<Collider>().setEnabled(false);
    }
    void onTriggerExit(Collider& other) override { note("leaves", other); }
    void onCollisionEnter(const Contact& contact) override {
        note("hits", contact.other);
        impact = contact.relativeVelocity;
    }
    void onCollisionStay(const Contact& contact) override { normal = contact.normal; }
    void onCollisionExit(const Contact& contact) override { note("parts from", contact.other); }

    Lines& lines;
    bool closesOnEntry = false;
    Vec3 impact{};
    Vec3 normal{};
};

class Touching : public PhysicsFixture {
protected:
    Touching() {
        zone.isTrigger = true;
        zone.object().add<Witness>(lines);
    }

    Object& walker(std::string name, Vec3 position) {
        Object& object = stage.add(std::move(name), {position});
        object.add<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.9f, 0));
        object.add<Body>().isKinematic = true;
        return object;
    }
    Lines heard() {
        runFrames(3);
        // Leaves the list empty, so that each call reports only what happened since the last one.
        return std::exchange(lines, {});
    }

    Lines lines;
    /// A diamond from above, so its bounds are far wider than it is.
    BoxCollider& zone = block("Zone", {0, 1, 0}, {2, 2, 2}, 45);
};

TEST_F(Touching, KinematicBodySetsOffAStaticTriggerByItsTrueShape) {
    // The diamond's sides lie 1 from its centre. Here Ann is 1.70 away, leaving a gap of 0.70 that
    // her radius of 0.3 does not bridge, though she is within the zone's bounds, which reach 1.41.
    // At (0.9, 0.9) the gap is 0.27 and they touch.
    Object& ann = walker("Ann", {1.2f, 0, 1.2f});
    ann.add<Witness>(lines);
    block("Scenery", {0, 1, 0});
    EXPECT_EQ(heard(), Lines{});

    ann.setPosition({0.9f, 0, 0.9f});
    EXPECT_EQ(heard(), (Lines{"Zone meets Ann", "Ann meets Zone"}));
    runSeconds(3);
    EXPECT_EQ(heard(), Lines{});
    ann.setPosition({5, 0, 0});
    EXPECT_EQ(heard(), (Lines{"Zone leaves Ann", "Ann leaves Zone"}));
}

TEST_F(Touching, BoxesOverlapByTheirTrueShapes) {
    // The crate's nearest corner is at (0.8, 0.8), 1.13 from the centre and outside the side at 1.
    // From 1.15 the corner comes to (0.65, 0.65), 0.92 away and inside.
    Object& box = crate("Box", {1.3f, 0.5f, 1.3f}).object();
    EXPECT_EQ(heard(), Lines{});
    box.setPosition({1.15f, 0.5f, 1.15f});
    EXPECT_EQ(heard(), Lines{"Zone meets Box"});
}

TEST_F(Touching, SwitchingOnRaisesAnEntryAndSwitchingOffOrDestroyingNoExit) {
    Object& ann = walker("Ann", {});
    heard();
    zone.setEnabled(false);
    EXPECT_EQ(heard(), Lines{});
    zone.setEnabled(true);
    EXPECT_EQ(heard(), Lines{"Zone meets Ann"});
    ann.destroy();
    EXPECT_EQ(heard(), Lines{});
}

TEST_F(Touching, ExitsComeFirstThenEntriesOldestFirstUntilTheTriggerCloses) {
    Object& ann = walker("Ann", {5, 0, 0});
    Object& bob = walker("Bob", {7, 0, 0});
    Object& cat = walker("Cat", {});
    heard();
    cat.setPosition({9, 0, 0});
    // Bob is moved in before Ann, yet her entry must come first, since she was added first.
    bob.setPosition({});
    ann.setPosition({});
    EXPECT_EQ(heard(), (Lines{"Zone leaves Cat", "Zone meets Ann", "Zone meets Bob"}));

    zone.object().get<Witness>().closesOnEntry = true;
    zone.setEnabled(false);
    zone.setEnabled(true);
    EXPECT_EQ(heard(), Lines{"Zone meets Ann"});
}

TEST_F(Touching, EventsReachTheNearestBodyAndNoneAboveIt) {
    Object& ann = walker("Ann", {0, 0, -3});
    ann.add<Witness>(lines);
    // The nose reaches from z = -3 to -1 and so past the diamond's tip at -1.41, while Ann's
    // capsule stays outside.
    Object& nose = ann.addChild("Nose", {0, 1, 1});
    nose.add<BoxCollider>(Vec3(0.5f, 0.5f, 2)).isTrigger = true;
    EXPECT_EQ(heard(), (Lines{"Zone meets Nose", "Ann meets Zone"}));

    nose.hide();
    // With a body of its own the nose receives its events itself, and having no Witness it notes
    // nothing.
    nose.add<Body>().isKinematic = true;
    nose.show();
    EXPECT_EQ(heard(), Lines{"Zone meets Nose"}) << "nor does it sense its own carrier";
}

TEST_F(Touching, CollisionTellsTheSpeedBeforeItAndTheWayOut) {
    // The centre falls from 2.5 to rest at 0.5, a drop of 2, hence the speed of sqrt(2 * gravity *
    // 2) below.
    Body& box = crate("Box", {10, 2.5f, 0});
    const Witness& witness = box.object().add<Witness>(lines);
    runSeconds(1.5f);
    EXPECT_EQ(heard(), Lines{"Box hits Ground"});
    EXPECT_TRUE(near(witness.impact, worldUp * std::sqrt(2 * gravity * 2), 0.4f));
    EXPECT_TRUE(near(witness.normal, worldUp));

    box.addForce(worldUp * 5.0f, Push::VelocityChange);
    runFrames(3);
    EXPECT_EQ(heard(), Lines{"Box parts from Ground"});
}

} // namespace
} // namespace pantry
