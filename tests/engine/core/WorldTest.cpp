/*
 * Runs small worlds frame by frame and checks when components, routines, events, tweens and scene
 * loads take effect. Probes append their object's name and the call to one shared trail, which a
 * test compares as a whole or searches for a word. Taking the trail also empties it, so the next
 * comparison covers just what happened since. Loads and destruction are requested first and take
 * effect at the end of a frame, so most tests run a frame before judging them.
 */
#include "support/WorldTest.h"

#include "engine/core/Listed.h"
#include "engine/core/PerRun.h"
#include "engine/core/Tween.h"

namespace pantry {
namespace {

/// Writes each of its call points into a shared trail.
struct Probe : Component {
    explicit Probe(std::string& trail) : trail(trail) {}
    void note(std::string_view what) { trail += fmt::format("{}.{} ", object().name, what); }

    void onCreate() override { note("create"); }
    void onEnable() override { note("on"); }
    void onDisable() override { note("off"); }
    void onFirstFrame() override { note("first"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }

    // Hiding ends the routine, but its body still runs on to the next co_await, where it is
    // dropped for good.
    Routine hideSelf() {
        hide();
        note("still here");
        co_await nextFrame();
        note("never");
    }
    Routine pause(float duration) {
        co_await seconds(duration);
        note("waited");
    }
    Routine pauseTwice() {
        co_await until([] { return true; });
        note("at once");
        co_await pause(0);
        co_await pause(1);
    }
    // Waits a frame first, so that the empty handle throws while the world is running the routine
    // and not inside start().
    Routine fail() {
        co_await nextFrame();
        Ref<Object>()->show();
    }

    std::string& trail;
};

class Core : public WorldTest {
protected:
    // Clearing the stage makes probes note "off" through their reference to the trail. That string
    // is destroyed before the base class is, so the stage must be emptied while it still lives.
    ~Core() override { stage.clear(); }

    Probe& probe(std::string name) { return stage.add(std::move(name)).add<Probe>(trail); }
    std::string taken() { return std::exchange(trail, {}); }
    bool saw(std::string_view text) const { return trail.find(text) != trail.npos; }

    std::string trail;
};

TEST_F(Core, ASceneIsBuiltWholeAndThenCalledInOrder) {
    stage.addScene("shop", [this] {
        probe("a");
        probe("b").setEnabled(false);
        probe("c").hide();
        probe("d");
        EXPECT_EQ(trail, "");
    });
    stage.loadScene("shop");
    runFrames(2);
    // The first frame ends by building the scene and the second calls into it. A disabled
    // component is created but not switched on, while one on a hidden object is not even created
    // until it is shown.
    EXPECT_EQ(taken(), "a.create b.create d.create a.on d.on a.first d.first a.frame d.frame a.late d.late ");

    stage.findNamed("c")->show();
    EXPECT_EQ(taken(), "c.create c.on ");
    // Destruction waits for the end of the frame, so "a" still gets its frame and late calls
    // before its "off".
    stage.findNamed("a")->destroy();
    runFrames();
    EXPECT_EQ(taken(), "c.first a.frame c.frame d.frame a.late c.late d.late a.off ");
}

/// Judges the frame once everything has moved in it.
struct Judge : Probe {
    using Probe::Probe;
    void onLastFrame() override { note("last"); }
};

// What judges the picture, made before those who move in their late frames, still comes after all of them.
TEST_F(Core, TheLastCallOfAFrameComesAfterEveryLateOneWhoeverWasMadeFirst) {
    stage.add("judge").add<Judge>(trail);
    probe("walker");
    runFrames();
    taken();
    runFrames();
    EXPECT_EQ(taken(), "judge.frame walker.frame judge.late walker.late judge.last ");
}

TEST_F(Core, OnlyKeptObjectsOutliveASceneLoad) {
    const Ref<Probe> kept = probe("kept"), lost = probe("lost");
    kept->object().keepAcrossScenes();
    stage.addScene("next", [] {});
    stage.loadScene("next");
    runFrames();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    // A handle to a destroyed object turns false, and using it throws instead of reaching freed
    // memory.
    EXPECT_THROW(lost->show(), std::logic_error);
    EXPECT_THROW(stage.loadScene("nowhere"), std::invalid_argument);
}

TEST_F(Core, EveryBuildOfASceneCountsTheSameOneAgainToo) {
    stage.addScene("shop", [] {});
    const std::uint64_t before = stage.scenesBuilt();
    for (int load = 1; load <= 2; ++load) {
        stage.loadScene("shop");
        // On the first pass the count is still before + 0 here and before + 1 after the frame; on
        // the second it goes from before + 1 to before + 2.
        EXPECT_EQ(stage.scenesBuilt(), before + load - 1) << "only at the end of the frame";
        runFrames();
        EXPECT_EQ(stage.scenesBuilt(), before + load);
    }
}

TEST_F(Core, ASceneThatFailsItsCheckStopsTheLoadBeforeAnyOfItRuns) {
    stage.addScene("half", [this] {
        probe("counter");
        // Registered before the till is built, yet it must find it: checks made during a build are
        // held until the outermost build is done.
        stage.checkBuild([this] { EXPECT_TRUE(stage.findNamed("till")) << "the check comes after the whole build"; });
        stage.build([this] { probe("till"); });
        stage.checkBuild([] { throw std::logic_error("the scene lacks the till's drawer"); });
    });
    stage.loadScene("half");
    EXPECT_THROW(runFrames(), std::logic_error);
    // A further frame shows that the failed load left nothing behind, neither objects nor a
    // pending load that would be tried again.
    runFrames();
    EXPECT_EQ(taken(), "");
    EXPECT_FALSE(stage.findNamed("counter") || stage.findNamed("till"));

    // With no build under way there is nothing to wait for, so the check runs at once.
    stage.checkBuild([this] { probe("outside"); });
    EXPECT_EQ(taken(), "outside.create outside.on ");
}
TEST_F(Core, RoutinesRunAtOnceNestAndCountGameTime) {
    Probe& a = probe("a");
    // A condition that already holds does not suspend, so "at once" is noted inside start(). Even
    // a wait of 0 seconds suspends until the next frame.
    const Job job = a.start(a.pauseTwice());
    EXPECT_TRUE(saw("at once") && !saw("waited"));
    runFrames();
    EXPECT_TRUE(saw("waited"));

    taken();
    // At half speed 1.9 s of play is 0.95 s of game time, short of the 1 s pause; 0.2 s more makes
    // 1.05 s.
    gameClock().scale = 0.5f;
    runSeconds(1.9f);
    EXPECT_FALSE(saw("waited"));
    runSeconds(0.2f);
    EXPECT_TRUE(saw("waited"));
    EXPECT_FALSE(job.running());
}

TEST_F(Core, DeactivationEndsRoutinesButNotInvocations) {
    Probe& a = probe("a");
    a.after(0.1f, [&a] { a.note("invoked"); });
    a.start(a.hideSelf());
    // Shown again before the next frame, yet the routine that ended on hiding must not come back
    // to life.
    a.show();
    runFrames();
    a.hide();
    runSeconds(0.2f);
    EXPECT_TRUE(saw("still here") && saw("invoked"));
    EXPECT_FALSE(saw("never"));
    EXPECT_EQ(stage.jobCount(), 0);
}

TEST_F(Core, ABorrowedRoutineFollowsItsOwnerButEndsWithItsSubject) {
    Probe &owner = probe("owner"), &hidden = probe("hidden"), &destroyed = probe("destroyed");
    // The routine's body belongs to one probe and its running to another: hiding the first does
    // not matter while the owner is active, but destroying it must end the routine, whose body
    // uses that probe.
    owner.start(hidden.pause(0.1f));
    owner.start(destroyed.pause(0.1f));
    hidden.hide();
    destroyed.object().destroy();
    runSeconds(0.2f);
    EXPECT_TRUE(saw("hidden.waited"));
    EXPECT_FALSE(saw("destroyed.waited"));
}

TEST_F(Core, AFailureIsLoggedUnderItsOwnerAndEndsOnlyThatCall) {
    expectLoggedError("on \"a\": used an empty handle");
    Probe& a = probe("a");
    a.start(a.fail());
    // Due in the same frame as the failing routine and started after it, so it gets its turn only
    // if the failure does not cut the others short.
    a.start(a.pause(0));
    runFrames();
    EXPECT_TRUE(saw("waited"));
}

TEST_F(Core, ARaiseRunsTheListenersItBeganWithWhileTheirOwnersLive) {
    Event<int> event;
    Probe &a = probe("a"), &b = probe("b");
    int sum = 0;
    // Held by handle because the second raise comes after "b" is gone. In the first raise "b" is
    // merely marked for destruction, so its own listener still adds 1; the later 10 is not added.
    event.listen(a, [doomed = Ref(b)](int) {
        if (doomed)
            doomed->object().destroy();
    });
    event.listen(b, [&](int value) { sum += value; });
    event.raise(1);
    runFrames();
    event.raise(10);
    EXPECT_EQ(sum, 1);

    event.clear();
    // Clearing in the middle of a raise does not stop the listeners it began with, so the second
    // still adds 100 to the 1.
    event.listen(a, [&](int) { event.clear(); });
    event.listen(a, [&](int value) { sum += value; });
    event.raise(100);
    EXPECT_EQ(sum, 101);
}

TEST_F(Core, TweensEaseOutRunWhileHiddenAndDieWithTheirTarget) {
    Probe &a = probe("a"), &b = probe("b");
    a.hide();
    tween::move(a.object(), {4, 0, 0}, 1).then(a, [&a] { a.note("arrived"); });
    tween::scale(b.object(), 2, 1).then(a, [&a] { a.note("never"); });
    runFrames(30);
    // Half the time covers three quarters of the way, 1 - 0.5 * 0.5 = 0.75, and 0.75 * 4 = 3.
    EXPECT_NEAR(a.object().position().x, 3, 1e-3f);
    b.object().destroy();
    runFrames(30);
    EXPECT_EQ(a.object().position().x, 4);
    EXPECT_TRUE(saw("arrived") && !saw("never"));
}

TEST_F(Core, ReparentingKeepsThePlaceAndFollowsTheNewParentsActivity) {
    Object& parent = stage.add("parent", poseAt({1, 0, 0}, 90));
    parent.setLocalScale(2);
    Object& child = probe("child").object();
    child.setPosition({3, 0, 0});
    child.setParent(&parent);
    // The child is 2 along world x from its parent, whose turn of 90 degrees makes that its
    // forward, z. Divided by the parent's scale of 2, this gives 1.
    EXPECT_NEAR(glm::distance(child.localPosition(), Vec3(0, 0, 1)), 0, 1e-5f);
    EXPECT_EQ(child.scale(), Vec3(1));

    parent.setPosition({1, 5, 0});
    EXPECT_NEAR(glm::distance(child.position(), Vec3(3, 5, 0)), 0, 1e-5f);
    parent.hide();
    // Being shown is the object's own setting, while being active also depends on its parents.
    EXPECT_TRUE(child.isShown() && !child.isActive() && saw("child.off"));
    // A parent placed under its own child would make a cycle, so this is refused.
    EXPECT_THROW(parent.setParent(&child), std::logic_error);
}

TEST_F(Core, AFrameGoesOnPastWhatACallPointDestroyedOutright) {
    struct Clearing : Component {
        // Destroys everything at once, this component included, while the frame is still going
        // through its calls. First-frame calls come before any frame call, so "b" has had its
        // first, then gets its "off" and no frame call.
        void onFrame() override { world().clear(); }
    };
    stage.add("clearing").add<Clearing>();
    probe("b");
    taken();
    runFrames();
    EXPECT_EQ(taken(), "b.first b.off ");
    EXPECT_TRUE(stage.roots().empty());
    runFrames();
}

/// Kept in a register of running instances, with call points of its own that forget to chain.
struct Forgetful final : Listed<Forgetful> {
    // Left empty on purpose: the register must keep itself up to date without relying on these
    // overrides to call the base class.
    void onEnable() override {}
    void onDisable() override {}
};

TEST_F(Core, ARegisterOfRunningInstancesDoesNotHangOnTheirCallPoints) {
    Forgetful& a = stage.add("a").add<Forgetful>();
    Forgetful& b = stage.add("b").add<Forgetful>();
    const auto listed = [](const Forgetful& which) { return std::ranges::count(Forgetful::allRunning(), &which); };
    EXPECT_EQ(listed(a) + listed(b), 2);

    // Hiding the object and disabling the component are separate ways to stop running, and both
    // must take the instance off the register.
    a.hide();
    b.setEnabled(false);
    EXPECT_TRUE(Forgetful::allRunning().empty());
    a.show();
    b.setEnabled(true);
    b.object().destroy();
    runFrames();
    ASSERT_EQ(Forgetful::allRunning().size(), 1);
    EXPECT_EQ(Forgetful::allRunning().front(), &a);
    a.object().destroy();
    runFrames();
    EXPECT_TRUE(Forgetful::allRunning().empty());
}

TEST(Statics, TakeTheirLaunchValueWithEachNewWorld) {
    static PerRun<int> served{3};
    served = 7;
    // Creating a world is what puts the launch value back, though the static itself lives on from
    // before.
    const World relaunched;
    EXPECT_EQ(*served, 3);
}

} // namespace
} // namespace pantry
