/*
 * Walks the character through the shop and the town by stick, buttons and view drags. Each stage
 * steers with push or walkTo and then checks positions, speeds or angles, while a hook set after
 * launch runs checkWhereabouts in every later frame. The stages before the last are played twice,
 * with switchMode ending each pass so that the next begins with another character. Stages that
 * move by push leave the stick held until halt.
 */
#include "content/scenes/TownPlan.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "game/hud/CharacterButton.h"
#include "game/player/BasicBehaviour.h"
#include "playtest/Run.h"
#include "playtest/Walking.h"

namespace pantry {
namespace {

constexpr Vec3 insideShop{-2, 0, 3};
constexpr Vec3 middleOfRoad{-2, 0, -7.5f};

// Looked up afresh at each call, because switchMode expects the main camera to become that of the
// new character.
Object& view() {
    return Camera::main()->object();
}

// A box 0.02 wide around the point gathers the candidates, and contains() then decides. Colliders
// outside the given layers, or that block only some layers, do not count.
void expectClearOfScenery(const Player& player, std::string_view who, Vec3 point, LayerMask layers = allLayers) {
    for (const Collider* solid : physics().sceneryIn({point - 0.01f, point + 0.01f}))
        if (solid->contains(point) && (solid->object().layer & layers) && solid->blocks == allLayers)
            player.fail(
                fmt::format("{} is inside {} at ({:.1f}, {:.1f})", who, solid->object().name, point.x, point.z));
}

/// Holds in every frame of the run.
void checkWhereabouts(const Player& player) {
    const Vec3 feet = walker().position();
    player.expect(townPlan::bounds.contains(feet) && feet.y > -0.1f, "the character stays in the town");
    // Probed half a unit above the feet, clear of the ground they stand on.
    expectClearOfScenery(player, "the character", feet + worldUp * 0.5f);
    expectClearOfScenery(player, "the camera", view().position(), defaultLayer);
}

/// Holds the stick towards a direction, and returns the way gone.
Vec3 push(Player& player, Vec3 direction, float seconds, float strength = 1) {
    const Vec3 from = walker().position();
    for (float time = 0; time < seconds; time += player.frameSeconds) {
        steer(player, direction, strength);
        player.frame();
    }
    return walker().position() - from;
}

void halt(Player& player) {
    player.releaseStick();
    player.wait(0.6f);
}

void visitShop(Player& player, const std::string& mode) {
    player.step("walk into the shop");
    walkTo(player, insideShop);
    turnView(player, 20);
    player.shot(mode + "-in-the-shop");

    player.step("walk into the window");
    walkTo(player, {-0.2f, 0, 1.5f});
    // At the run that changePace expects, over 3.6 units a second, 1.5 seconds would carry the
    // character about 5 units, so still being on the shop floor shows that something stopped them.
    push(player, -worldForward, 1.5f);
    halt(player);
    player.expect(townPlan::shopFloor.contains(walker().position()), "the window stops the character");

    player.step("back the camera against the wall");
    turnView(player, 0);
    player.expect(townPlan::shopFloor.contains(view().position()), "the camera stays indoors");
    player.shot(mode + "-against-the-wall");
    // Sweeps the view one way and back with the camera near the wall; the frame hook does the
    // checking here.
    player.dragView({-300, 0}, 0.25f);
    player.dragView({300, 0}, 0.25f);

    player.step("walk out again");
    walkTo(player, middleOfRoad);
}

void changePace(Player& player) {
    player.step("walk, run and sprint");
    turnView(player, 90);
    // The first push only brings the character up to speed; the second is measured. Going 2 units
    // in its 0.5 seconds makes a pace of 4, within the bounds for a run.
    const auto pace = [&](float strength) {
        push(player, worldRight, 0.6f, strength);
        return push(player, worldRight, 0.5f, strength).x / 0.5f;
    };
    const float walk = pace(0.45f);
    const float run = pace(1);
    // The finger stays down through both pushes of pace, at the same stick strength as the run, so
    // that the button alone makes the difference.
    const int finger = player.hold("Sprint");
    const float sprint = pace(1);
    player.lift(finger);
    halt(player);
    player.expect(walk > 1 && walk < 2.2f && run > 3.6f && run < 4.2f && sprint > 6,
                  fmt::format("the paces {:.1f}, {:.1f} and {:.1f} are a walk, a run and a sprint", walk, run, sprint));
}

// With a strength of 0 the pushes only let time pass, which makes the jump one on the spot.
void jump(Player& player, float strength) {
    player.step(strength > 0 ? "jump on the run" : "jump on the spot");
    push(player, -worldRight, 0.6f, strength);
    player.tap("Jump");
    const Vec3 rise = push(player, -worldRight, 0.25f, strength);
    const Vec3 fall = push(player, -worldRight, 0.75f, strength);
    player.expect(rise.y > 0.3f, "the character leaves the ground");
    // The two pushes last one second together, so the bound is also a speed: 0.3 on the spot, 4.8
    // on the run.
    player.expect(std::abs(rise.x + fall.x) < 0.3f + 4.5f * strength, "the jump is no faster than the run");
    player.expect(walker().get<Animator>().stateName() == "Locomotion" && walker().position().y < 0.05f, "it lands");
    halt(player);
}

void steerWithTwoFingers(Player& player) {
    player.step("run and look with two fingers");
    turnView(player, 270);
    const Vec3 from = walker().position();
    // The stick stays forward while the other finger drags, so the character must keep turning to
    // follow the view.
    player.pushStick({0, 1});
    player.dragView({-150, 0}, 0.8f);
    halt(player);
    player.expect(glm::distance(from, walker().position()) > 2, "the character runs");
    player.expect(angleBetween(270, view().angles().y) < -30, "the view turns");
    player.expect(std::abs(angleBetween(view().angles().y, walker().angles().y)) < 10,
                  "the character follows the view");
}

void switchMode(Player& player) {
    player.step("switch the camera mode");
    // Kept from before the tap, since walker() is expected to give another character after it.
    const Ref<Object> before = walker();
    const float yaw = view().angles().y;
    player.tap(world().findFirst<CharacterButton>()->FpsBttn);
    player.wait(0.5f);
    player.expect(before != &walker() && !before->isActive(), "another character is out");
    player.expect(glm::distance(before->position(), walker().position()) < 0.05f, "it stands in the same place");
    player.expect(walker().get<BasicBehaviour>().playerCamera == &view(), "its camera is the main one");
    player.expect(std::abs(angleBetween(yaw, view().angles().y)) < 1, "the view keeps its heading");
}

/// Runs at each side of the town, sliding and jumping along whatever is in the way.
void tryToLeaveTown(Player& player) {
    player.step("try to leave the town");
    const int finger = player.hold("Sprint");
    for (float side : {180.0f, 90.0f, 0.0f, 270.0f}) {
        for (int dash = 0; dash < 20; ++dash) {
            // Swings the heading up to 50 degrees either way around the side, with the seed
            // shifting the pattern. With seed 0, dash 0 goes straight and dash 1 turns by about
            // 49.6 degrees.
            const float wander = 50 * std::sin(float(dash) * 1.7f + float(player.options().seed));
            push(player, euler(0, side + wander, 0) * worldForward, 1.5f);
            player.tap("Jump");
        }
        turnView(player, side);
        player.shot(fmt::format("edge-{}", side));
    }
    player.lift(finger);
    halt(player);
}

const Run walk{"walk", "In and out of the shop, every pace and jump, both cameras, and the edges of the town",
               [](Player& player) {
                   player.prepareSave([&] {
                       prefs().setInt("1st", 1);
                       prefs().setInt("Tutorial", 1);
                       // Seeds 1, 2 and 3 start with characters 0, 1 and 2, and seed 4 begins
                       // again at 0.
                       prefs().setInt("selectedCharacter", int(player.options().seed + 2) % 3);
                   });
                   player.launch();
                   player.waitUntil("the street", [&] { return player.canSteer(); });
                   // Set only once the character can be steered, so the frames of the launch go
                   // unchecked.
                   player.afterFrame = [&] { checkWhereabouts(player); };
                   player.shot("street");

                   for (const char* mode : {"third-person", "first-person"}) {
                       visitShop(player, mode);
                       changePace(player);
                       jump(player, 0);
                       jump(player, 1);
                       steerWithTwoFingers(player);
                       switchMode(player);
                   }
                   tryToLeaveTown(player);
               }};

} // namespace
} // namespace pantry
