#include "content/scenes/ShopPlan.h"
#include "content/scenes/TownPlan.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "engine/ui/Interface.h"
#include "game/player/CharacterView.h"
#include "game/player/KeepsCharacterInShot.h"
#include "game/player/ThirdPersonOrbitCamBasic.h"
#include "game/shop/OnScreenView.h"
#include "game/state/SaveSystem.h"
#include "playtest/Run.h"
#include "playtest/Saves.h"
#include "playtest/Shopkeeping.h"

namespace pantry {
namespace {

constexpr Vec3 head{0, 1.6f, 0};
constexpr float headWidth = 0.25f;
constexpr float bodyRadius = 0.3f;

Vec3 nearestOnSegment(Vec3 from, Vec3 to, Vec3 point) {
    const Vec3 along = to - from;
    return from + along * glm::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.0f, 1.0f);
}

/// How near a person's middle comes to a segment, walked in short steps.
float nearness(Vec3 feet, Vec3 from, Vec3 to) {
    float least = std::numeric_limits<float>::max();
    for (float t = 0; t <= 1; t += 0.02f) {
        const Vec3 point = blend(from, to, t);
        least = std::min(least, glm::distance(point, nearestOnSegment(feet, feet + worldUp * 1.75f, point)));
    }
    return least;
}

/// More than this from one frame to the next, beyond what walking and the player's own drags explain, is a jump.
constexpr float jumpMetres = 0.1f;
constexpr float jumpDegrees = 3;
constexpr int slideFrames = 36;

struct Framing {
    int frames = 0;
    float largestMove = 0; ///< Of the lens in a frame, in metres, beyond what walking and looking explain.
    float largestTurn = 0; ///< Of the view in a frame, in degrees, likewise.
    int cuts = 0;          ///< Jumps that scenery or the head left no way round.
    int slidingOnBody = 0; ///< Frames with the crosshair on the character as the lens slides to the other shoulder.
    int onBodyInARow = 0;
    int longestOnBody = 0; ///< Frames in a row.
    /// The last frame's lens from the head in the view's axes, and the view's aim and angles then.
    std::optional<std::tuple<Vec3, Quat, Quat>> last;
    float closest = 100;   ///< Of the camera to the head.
    float tightest = 100;  ///< Of the crosshair to the character's middle.
    int peoplePassed = 0;  ///< Frames with someone within two metres of the line of sight.
    int peopleLeftOut = 0; ///< Frames with someone left out of the picture, whom the checks above cannot see.
};

/// Whether scenery, or the head itself, stands in the way of a lens there.
bool isBarred(Vec3 lens, Vec3 top, const Object& character) {
    const float distance = glm::distance(lens, top);
    if (distance < 0.78f)
        return true;
    const auto wall = physics().sphereCast({top, (lens - top) / distance}, 0.1f, distance,
                                           {.layers = defaultLayer, .ignore = &character, .hitBodies = false});
    return wall && wall->distance < distance - 0.03f;
}

/// The lens moves with the character and turns round its head as the player drags; anything more in one frame is a
/// jump, unless the way there was barred.
void checkSmoothness(const Player& player, const Object& view, const ThirdPersonOrbitCamBasic& orbit, Vec3 top,
                     Framing& seen) {
    const Object& character = walker();
    const Quat rotation = view.rotation();
    const Quat aim = euler(-orbit.angleV, orbit.angleH, 0);
    const Vec3 local = glm::inverse(rotation) * (view.position() - top);
    if (seen.last) {
        const auto& [lastLocal, lastRotation, lastAim] = *seen.last;
        const float moved = glm::distance(local, lastLocal);
        const Quat unexplained = (rotation * glm::inverse(lastRotation)) * glm::inverse(aim * glm::inverse(lastAim));
        const float turned = glm::degrees(glm::angle(unexplained));
        const Vec3 carried = top + rotation * lastLocal;
        const Vec3 toward = carried + normalizedOrZero(view.position() - carried) * std::min(moved, jumpMetres);
        if (moved > jumpMetres && (isBarred(carried, top, character) || isBarred(toward, top, character))) {
            ++seen.cuts;
        } else {
            seen.largestMove = std::max(seen.largestMove, moved);
            seen.largestTurn = std::max(seen.largestTurn, std::min(turned, 360 - turned));
            player.expect(
                moved <= jumpMetres,
                fmt::format("the camera slides, not jumps {:.2f} m in a frame, where nothing bars the way", moved));
            player.expect(std::min(turned, 360 - turned) <= jumpDegrees,
                          fmt::format("the view turns only as dragged, not {:.1f} degrees more in a frame", turned));
        }
    }
    seen.last = {local, rotation, aim};
}

/// Holds in every frame that the third-person view is on the screen.
void checkFraming(const Player& player, Framing& seen) {
    const Camera* camera = Camera::main();
    const Object& character = walker();
    const ThirdPersonOrbitCamBasic* orbit = camera ? camera->object().find<ThirdPersonOrbitCamBasic>() : nullptr;
    if (!camera || !character.isActive() || !orbit || OnScreenView::inUse) {
        seen.last.reset();
        return;
    }
    ++seen.frames;
    const Vec3 lens = camera->object().position();
    const Vec3 top = character.position() + head;
    checkSmoothness(player, camera->object(), *orbit, top, seen);
    const float distance = glm::distance(lens, top);
    seen.closest = std::min(seen.closest, distance);
    player.expect(distance > headWidth,
                  fmt::format("the camera keeps a head's width from the head, not {:.2f}", distance));

    const Ref<SkinnedMeshView> figure = character.get<CharacterView>().figure;
    const std::optional<Vec2> pixel = camera->toScreen(top);
    player.expect(figure->isEnabled() && pixel && interface().screen().contains(*pixel / interface().pixelsPerUnit()),
                  fmt::format("the character's head is in the picture, not at ({:.0f}, {:.0f}) from {:.2f} m",
                              pixel.value_or(Vec2(-1)).x, pixel.value_or(Vec2(-1)).y, distance));

    // Nor does any scenery stand between the lens and the head.
    const Vec3 toHead = (top - lens) / distance;
    const auto wall = physics().raycast({lens, toHead}, distance, {.ignore = &character, .hitBodies = false});
    player.expect(!wall, fmt::format("no scenery hides the character's head, unlike {} {:.2f} m from the lens",
                                     wall ? wall->object().name : "", wall ? wall->distance : 0.0f));

    // Past the character too, as far as the other side of its body.
    const Vec3 sight = lens + camera->object().forward() * distance;
    const float clearance = nearness(character.position(), lens, sight + camera->object().forward() * 0.5f);
    // On its way to the other shoulder the lens passes behind the character, briefly.
    const auto* shot = camera->object().find<KeepsCharacterInShot>();
    if (shot && shot->leftOutCount() > 0)
        ++seen.peopleLeftOut;
    if (shot && shot->isSliding() && clearance <= bodyRadius) {
        ++seen.slidingOnBody;
        seen.longestOnBody = std::max(seen.longestOnBody, ++seen.onBodyInARow);
        player.expect(seen.onBodyInARow <= slideFrames,
                      "the lens is past the character's back within 0.6 s of sliding behind it");
    } else {
        seen.onBodyInARow = 0;
        seen.tightest = std::min(seen.tightest, clearance);
        player.expect(clearance > bodyRadius,
                      fmt::format("the character's body leaves the crosshair clear, not by {:.2f}", clearance));
    }
    for (const SkinnedMeshView* person : SkinnedMeshView::allRunning()) {
        if (person == figure.get())
            continue;
        const Vec3 feet = person->object().position();
        const float apart = nearness(feet, lens, sight);
        seen.peoplePassed += apart < 2;
        player.expect(apart > bodyRadius, fmt::format("nobody covers the crosshair, unlike {} at ({:.1f}, {:.1f})",
                                                      person->object().parent()->name, feet.x, feet.z));
    }
}

/// Looks all round, in a few drags, as someone does who has just come to a place.
void lookRound(Player& player) {
    for (int drag = 0; drag < 6; ++drag)
        player.dragView({60, drag % 2 == 0 ? 6.0f : -6.0f}, 0.4f);
}

const Run framing{
    "framing",
    "In third person among shoppers: the shop, the counter, the bin corner and the town, with the "
    "head always in the picture and nobody over the crosshair",
    [](Player& player) {
        player.prepareSave([&] {
            saveTutorialDone();
            using enum ShopItem;
            saveStockedShelf("Shelf_Pantry", {Flour, Flour, Flour});
            setSelectedCharacter(int(player.options().seed % 3));
        });
        launchIntoShop(player);
        setShopOpen(player, true);
        player.wait(8);

        Framing seen;
        player.afterFrame = [&] { checkFraming(player, seen); };
        const OnScreenView& counter = counterStation();
        const struct {
            const char* name;
            Vec3 place;
            bool lookRound;
        } route[] = {
            {"the aisle behind the pantry shelf", {-2, 0, 8.6f}, false},
            {"the racks", {-4.9f, 0, 5.2f}, true},
            {"the bin corner", shopPlan::bin.inFront(0.75f), true},
            {"the door", {-2, 0, 1.2f}, false},
            {"the counter", counter.PlayerDes->position(), true},
            {"the computer", computerStation().object().toWorld({0, 0, -0.8f}), true},
            {"beside the computer, by the plant", computerStation().object().toWorld({-1.1f, 0, -0.6f}), true},
            {"the fridge", shopPlan::fridge.inFront(0.9f), true},
            {"the street", {-2, 0, -4}, false},
            {"along the shops", {14, 0, -4}, true},
            {"the other way", {-16, 0, -4.5f}, false},
            {"back in the shop", {-2, 0, 3}, true},
        };
        for (const auto& stop : route) {
            player.step(std::string("walk to ") + stop.name);
            walkTo(player, stop.place, {.within = 0.4f});
            player.shot(stop.name);
            if (stop.lookRound)
                lookRound(player);
        }
        player.step("walk past the end of a shelf and along a wall by the stick alone");
        walkTo(player, {-4.2f, 0, 4.5f}, {.within = 0.4f});
        turnView(player, 0);
        const float heading = Camera::main()->object().angles().y;
        for (const Vec3& place : {Vec3(-4.2f, 0, 9.6f), Vec3(3.5f, 0, 9.6f)})
            walkTo(player, place, {.within = 0.5f, .lookAhead = false});
        player.expect(std::abs(angleBetween(heading, Camera::main()->object().angles().y)) < 0.5f,
                      "the view keeps its heading while the character walks and turns");
        player.afterFrame = {};
        player.note("frames", seen.frames);
        player.note("closest", seen.closest);
        player.note("crosshair_clearance", seen.tightest);
        player.note("people_near", seen.peoplePassed);
        player.note("people_left_out", seen.peopleLeftOut);
        player.note("largest_move", seen.largestMove);
        player.note("largest_turn", seen.largestTurn);
        player.note("cuts", seen.cuts);
        player.note("sliding_on_body", seen.slidingOnBody);
        player.note("longest_on_body", seen.longestOnBody);
    }};

} // namespace
} // namespace pantry
