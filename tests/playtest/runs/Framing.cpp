#include "content/scenes/ShopPlan.h"
#include "content/scenes/TownPlan.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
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

// Tight places: backing into them, turning on the spot and walking toward the camera.

constexpr float headRadius = 0.13f;
/// Of the screen, that a head that is not faded out may cover.
constexpr float headShareBound = 0.1f;

Vec3 headCentre(Object& person) {
    if (Object* skull = person.findBelow("rig:Head"))
        return skull->toWorld({0, 0.2f, 0.02f});
    return person.position() + Vec3(0, 1.56f, 0);
}

/// The share of the screen that a ball covers, counted on a grid of rays through the picture.
float shareOfScreen(const Camera& camera, Vec3 centre, float radius) {
    const Vec3 lens = camera.object().position();
    const Vec3 toCentre = centre - lens;
    if (glm::length(toCentre) < radius)
        return 1;
    constexpr int across = 128, down = 72;
    const Vec2 size = device().screenSize;
    int hits = 0;
    for (int row = 0; row < down; ++row)
        for (int column = 0; column < across; ++column) {
            const Ray ray = camera.rayThrough({(column + 0.5f) * size.x / across, (row + 0.5f) * size.y / down});
            const float along = glm::dot(toCentre, ray.direction);
            hits += along > 0 && glm::dot(toCentre, toCentre) - along * along < radius * radius;
        }
    return float(hits) / (across * down);
}

bool isInsideSolid(Vec3 point) {
    for (const Collider* solid : physics().sceneryIn({point - 0.01f, point + 0.01f}))
        if (!solid->isTrigger && (solid->object().layer & defaultLayer) && solid->contains(point))
            return true;
    return false;
}

struct Tightness {
    float headShare = 0;     ///< The most, of the character's head while drawn.
    float shareNow = 0;      ///< In the last frame, drawn or not.
    int fadedFrames = 0;     ///< With the character left out, the lens being too near.
    float nearestHead = 100; ///< Of the lens to the middle of any drawn head.
    int insideHead = 0;      ///< Frames with the lens inside a head.
    int insideSolid = 0;     ///< Frames with the lens inside scenery.
    int onCrosshair = 0;     ///< Frames with the character's body over the crosshair, the lens not sliding.
    int slidingOnBody = 0;   ///< The same, as the lens slides behind it to the other shoulder.
    int onBodyInARow = 0;
    int longestOnBody = 0;
    std::string solidName;
};

void measureTightness(Tightness& seen) {
    const Camera* camera = Camera::main();
    Object& character = walker();
    if (!camera || !character.isActive() || !camera->object().find<ThirdPersonOrbitCamBasic>() || OnScreenView::inUse)
        return;
    const Vec3 lens = camera->object().position();
    const Ref<SkinnedMeshView> figure = character.get<CharacterView>().figure;
    const bool drawn = figure->isEnabled() && figure->tint.a > 0.35f;
    const Vec3 own = headCentre(character);
    seen.shareNow = shareOfScreen(*camera, own, headRadius);
    seen.fadedFrames += !drawn;
    if (drawn) {
        seen.headShare = std::max(seen.headShare, seen.shareNow);
        const Vec3 sight = lens + camera->object().forward() * (glm::distance(lens, own) + 0.5f);
        const auto* shot = camera->object().find<KeepsCharacterInShot>();
        if (nearness(character.position(), lens, sight) > bodyRadius)
            seen.onBodyInARow = 0;
        else if (shot && shot->isSliding()) {
            ++seen.slidingOnBody;
            seen.longestOnBody = std::max(seen.longestOnBody, ++seen.onBodyInARow);
        } else
            ++seen.onCrosshair;
    } else
        seen.onBodyInARow = 0;
    for (const SkinnedMeshView* person : SkinnedMeshView::allRunning()) {
        if (!person->isEnabled() || person->tint.a <= 0.35f)
            continue;
        const Vec3 centre = person == figure.get() ? own : person->object().position() + Vec3(0, 1.56f, 0);
        const float apart = glm::distance(lens, centre);
        seen.nearestHead = std::min(seen.nearestHead, apart);
        seen.insideHead += apart < headRadius;
    }
    if (isInsideSolid(lens)) {
        ++seen.insideSolid;
        for (const Collider* solid : physics().sceneryIn({lens - 0.01f, lens + 0.01f}))
            if (!solid->isTrigger && solid->contains(lens))
                seen.solidName = solid->object().name;
    }
}

/// Holds the stick back, toward the camera, until the character stops or the time is up.
void walkTowardCamera(Player& player, float seconds, bool untilBlocked) {
    player.pushStick({0, -1});
    Vec3 last = walker().position();
    float still = 0;
    for (float time = 0; time < seconds; time += player.frameSeconds) {
        player.frame();
        const Vec3 now = walker().position();
        still = glm::distance(level(now), level(last)) < 0.3f * player.frameSeconds ? still + player.frameSeconds : 0;
        last = now;
        if (untilBlocked && still > 0.5f)
            break;
    }
    player.releaseStick();
    player.wait(0.3f);
}

struct TightPlace {
    const char* name;
    Vec3 place;
    Vec3 wall; ///< The way to what hems the place in.
};

std::vector<TightPlace> tightPlaces() {
    using namespace shopPlan;
    const Vec3 desk = computerStation().object().toWorld({0, 0, -0.8f});
    const Vec3 till = counterStation().PlayerDes->position();
    return {
        {"the computer desk", desk, normalizedOrZero(level(computerDesk.position - desk))},
        {"the bin corner", bin.inFront(0.75f), normalizedOrZero(level(bin.position - bin.inFront(1)))},
        {"by the door sign", doorSign.inFront(0.7f), normalizedOrZero(level(doorSign.position - doorSign.inFront(1)))},
        {"behind the counter", till, normalizedOrZero(level(counter.position - till))},
        {"before the pantry shelf", pantryShelf.inFront(0.8f), worldForward},
        {"the fruit stand", fruitRack.inFront(0.8f), -worldRight},
        {"beside the end of the Home Care shelf", householdShelf.position + Vec3(1.4f, 0, -0.45f), -worldRight},
    };
}

/// At each tight place: backs into it, turns a full circle on the spot, and walks out toward the camera, measuring
/// how near the lens comes to the head and to anything solid.
void walkTightPlaces(Player& player, const std::string& who) {
    for (const TightPlace& spot : tightPlaces()) {
        player.step(fmt::format("{}: walk to {}", who, spot.name));
        walkTo(player, spot.place, {.within = 0.5f});
        Tightness seen;
        player.afterFrame = [&] { measureTightness(seen); };
        // The camera between the character and the wall: backing toward it presses the camera in.
        player.step(fmt::format("{}: back toward the camera at {}", who, spot.name));
        turnView(player, yawOf(-spot.wall));
        walkTowardCamera(player, 4, true);
        player.shot(fmt::format("backed in at {}", spot.name));
        player.step(fmt::format("{}: turn a full circle at {}", who, spot.name));
        const float start = Camera::main()->object().angles().y;
        float shotShare = 0.04f;
        for (int eighth = 1; eighth <= 8; ++eighth) {
            turnView(player, start + 45.0f * eighth);
            // Where the lens comes nearest the head, to be looked at.
            if (seen.shareNow > shotShare) {
                shotShare = seen.shareNow;
                player.shot(fmt::format("turning at {}, the head {:.0f} % away", spot.name, shotShare * 100));
            }
        }
        player.step(fmt::format("{}: walk toward the camera at {}", who, spot.name));
        for (const float yaw : {yawOf(-spot.wall), yawOf(spot.wall), yawOf(-spot.wall) + 60}) {
            turnView(player, yaw);
            walkTowardCamera(player, 1.2f, false);
        }
        player.afterFrame = {};
        fmt::print(
            "tight: {} at {}: head share {:.3f}, nearest head {:.2f} m, inside a head {} frames, inside "
            "scenery {} frames {}, body on the crosshair {} frames, sliding {} ({} in a row), left out {} frames\n",
            who, spot.name, seen.headShare, seen.nearestHead, seen.insideHead, seen.insideSolid, seen.solidName,
            seen.onCrosshair, seen.slidingOnBody, seen.longestOnBody, seen.fadedFrames);
        player.expect(seen.headShare <= headShareBound,
                      fmt::format("the head covers at most a tenth of the screen at {}, not {:.0f} %", spot.name,
                                  seen.headShare * 100));
        player.expect(seen.insideHead == 0,
                      fmt::format("the lens stays out of every head at {}, not inside one for {} frames", spot.name,
                                  seen.insideHead));
        player.expect(seen.insideSolid == 0, fmt::format("the lens stays out of {} at {}, not inside it for {} frames",
                                                         seen.solidName, spot.name, seen.insideSolid));
        player.expect(seen.onCrosshair == 0, fmt::format("the body leaves the crosshair clear at {}, not for {} frames",
                                                         spot.name, seen.onCrosshair));
        player.expect(
            seen.longestOnBody <= slideFrames,
            fmt::format("the lens is past the character's back within 0.6 s of sliding behind it at {}", spot.name));
    }
}

/// Every third-person character at the narrowest, the usual and the widest of screens.
void walkTightPlacesAsEveryone(Player& host) {
    for (const glm::ivec2& size : {glm::ivec2(1280, 720), glm::ivec2(1560, 720), glm::ivec2(2340, 1080)})
        for (int character = 0; character < 3; ++character) {
            const std::string who = fmt::format("character {} at {}x{}", character, size.x, size.y);
            host.step(who);
            host.quit();
            PlayerOptions options = host.options();
            options.saveFolder.clear();
            options.size = size;
            if (!options.shotsFolder.empty())
                options.shotsFolder /= fmt::format("tight-{}-{}x{}", character, size.x, size.y);
            Player guest(options);
            guest.narrates = host.narrates;
            guest.prepareSave([&] {
                saveTutorialDone();
                setSelectedCharacter(character);
            });
            launchIntoShop(guest);
            setShopOpen(guest, true);
            guest.wait(4);
            walkTightPlaces(guest, fmt::format("{} ({})", who, walker().name));
            guest.quit();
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

        walkTightPlacesAsEveryone(player);
    }};

} // namespace
} // namespace pantry
