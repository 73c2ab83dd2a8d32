#include "content/scenes/ShopPlan.h"
#include "content/scenes/TownPlan.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Solid.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "game/bicycle/BicycleStatus.h"
#include "game/bicycle/PerfectMouseLook.h"
#include "game/customers/Customer.h"
#include "game/hud/GameplayUI.h"
#include "game/player/CharacterView.h"
#include "game/player/KeepsCharacterInShot.h"
#include "game/player/PeopleAtTheLens.h"
#include "game/player/ThirdPersonOrbitCamBasic.h"
#include "game/shop/OnScreenView.h"
#include "game/state/SaveSystem.h"
#include "playtest/Delivering.h"
#include "playtest/DrawnBodies.h"
#include "playtest/Riding.h"
#include "playtest/Run.h"
#include "playtest/Saves.h"
#include "playtest/Shopkeeping.h"
#include "playtest/Trading.h"

namespace pantry {
namespace {

constexpr Vec3 head{0, 1.6f, 0};
constexpr float headWidth = 0.25f;
constexpr float bodyRadius = 0.3f;
/// How far a sleeve or a hand may brush into what the character stands against.
constexpr float sleeveBrush = 0.05f;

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
constexpr int firstPersonCharacter = 3;
/// Opacity, at or below which a person counts as faded out.
constexpr float fadedOut = 0.1f;
/// Of the screen, that anybody else drawn at least half may cover: a tenth.
constexpr float otherShareBound = 0.1f;

struct Framing {
    int frames = 0;
    float largestMove = 0; ///< Of the lens in a frame, in metres, beyond what walking and looking explain.
    float largestTurn = 0; ///< Of the view in a frame, in degrees, likewise.
    int cuts = 0;          ///< Jumps that scenery or the head left no way round.
    int fadedFrames = 0;   ///< With the character faded out.
    /// The last frame's lens from the head in the view's axes, and the view's aim and angles then.
    std::optional<std::tuple<Vec3, Quat, Quat>> last;
    float closest = 100;    ///< Of the camera to the head.
    float tightest = 100;   ///< Of the crosshair to the character's middle.
    int peoplePassed = 0;   ///< Frames with someone within two metres of the line of sight.
    int peopleLeftOut = 0;  ///< Frames with someone left out of the picture, whom the checks above cannot see.
    float largestOther = 0; ///< Of the screen, that anybody else drawn at least half has covered.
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
    // On its way to the other shoulder the lens passes behind the character, which has faded out first.
    const auto* shot = camera->object().find<KeepsCharacterInShot>();
    if (shot && shot->leftOutCount() > 0)
        ++seen.peopleLeftOut;
    if (figure->tint.a <= fadedOut) {
        ++seen.fadedFrames;
    } else {
        seen.tightest = std::min(seen.tightest, clearance);
        player.expect(clearance > bodyRadius,
                      fmt::format("the character's body leaves the crosshair clear, not by {:.2f}", clearance));
    }
    for (const SkinnedMeshView* person : SkinnedMeshView::allRunning()) {
        if (person == figure.get() || person->tint.a <= fadedOut)
            continue;
        const Vec3 feet = person->object().position();
        const float apart = nearness(feet, lens, sight);
        seen.peoplePassed += apart < 2;
        player.expect(apart > bodyRadius,
                      fmt::format("nobody covers the crosshair, unlike {} at ({:.1f}, {:.1f}), {:.2f} m off it and "
                                  "drawn at {:.2f}",
                                  person->object().parent()->name, feet.x, feet.z, apart, person->tint.a));
        const Customer* shopper = person->object().findAbove<Customer>();
        if (person->tint.a < 0.5f || (shopper && shopper->isAtTill))
            continue;
        const float share = PeopleAtTheLens::shareOf(*person, camera->object());
        seen.largestOther = std::max(seen.largestOther, share);
        player.expect(share <= otherShareBound,
                      fmt::format("nobody else drawn covers more than {:.0f} % of the screen but the shopper at the "
                                  "till, unlike {} at ({:.1f}, {:.1f}), {:.1f} %",
                                  otherShareBound * 100, person->object().parent()->name, feet.x, feet.z, share * 100));
    }
}

void lookRound(Player& player);

/// Through the eyes, in every frame: the most of the screen that anybody else drawn at least half covers, but the
/// shopper being served at the till.
void checkOthersThroughTheEyes(const Player& player, float& largest) {
    const Camera* camera = Camera::main();
    const Object& character = walker();
    if (!camera || !character.isActive() || OnScreenView::inUse || !camera->object().isAtOrBelow(character))
        return;
    for (const SkinnedMeshView* person : SkinnedMeshView::allRunning()) {
        if (person->object().isAtOrBelow(character) || person->tint.a < 0.5f)
            continue;
        const Customer* shopper = person->object().findAbove<Customer>();
        if (shopper && shopper->isAtTill)
            continue;
        const float share = PeopleAtTheLens::shareOf(*person, camera->object());
        largest = std::max(largest, share);
        const Vec3 feet = person->object().position();
        player.expect(share <= otherShareBound,
                      fmt::format("through the eyes, nobody else drawn covers more than {:.0f} % of the screen but "
                                  "the shopper at the till, unlike {} at ({:.1f}, {:.1f}), {:.1f} %",
                                  otherShareBound * 100, person->object().parent()->name, feet.x, feet.z, share * 100));
    }
}

/// Through the eyes among shoppers, as a person walks: waits at the counter's floor spot while the queue forms close
/// before it, then goes out through the doorway and back, and along the aisles where shoppers take from the shelves.
float walkThroughTheEyes(Player& host) {
    host.step("through the eyes among shoppers");
    host.quit();
    PlayerOptions options = host.options();
    options.saveFolder.clear();
    if (!options.shotsFolder.empty())
        options.shotsFolder /= "first-person";
    Player guest(options);
    guest.narrates = host.narrates;
    guest.prepareSave([&] {
        saveTutorialDone();
        using enum ShopItem;
        saveStockedShelf("Shelf_Pantry", {Flour, Flour, Flour});
        setSelectedCharacter(firstPersonCharacter);
    });
    launchIntoShop(guest);
    setShopOpen(guest, true);
    float largest = 0;
    guest.afterFrame = [&] { checkOthersThroughTheEyes(guest, largest); };
    const OnScreenView& counter = counterStation();
    guest.step("first person: stand at the counter while the queue forms");
    walkTo(guest, counter.PlayerDes->position(), {.within = 0.4f});
    for (int look = 0; look < 4; ++look) {
        lookRound(guest);
        guest.wait(4);
    }
    guest.shot("first person at the counter");
    const struct {
        const char* name;
        Vec3 place;
    } route[] = {
        {"the door", {-2, 0, 1.2f}},
        {"the street", {-2, 0, -3}},
        {"back through the doorway", {-2, 0, 3}},
        {"the aisle behind the pantry shelf", {-2, 0, 8.6f}},
        {"the racks", {-4.9f, 0, 5.2f}},
        {"the queue at the counter", counter.PlayerDes->position()},
        {"the door again", {-2, 0, 1.2f}},
        {"the middle of the shop", {-2, 0, 4}},
    };
    for (const auto& stop : route) {
        guest.step(std::string("first person: walk to ") + stop.name);
        walkTo(guest, stop.place, {.within = 0.4f});
        guest.shot(std::string("first person, ") + stop.name);
        lookRound(guest);
    }
    guest.afterFrame = {};
    fmt::print("first person: largest other share {:.3f}\n", largest);
    guest.quit();
    return largest;
}

// Tight places: backing into them, turning on the spot and walking toward the camera.

constexpr float headRadius = 0.2f; ///< Hair and hat included: the heads are large.
/// Of the screen, that a head that is not faded out may cover: well under a tenth.
constexpr float headShareBound = 0.08f;

Vec3 headCentre(Object& person) {
    if (Object* skull = person.findBelow("rig:Head"))
        return skull->toWorld({0, 0.2f, 0.02f});
    return person.position() + Vec3(0, 1.56f, 0);
}

/// The bone of a person's head, which the rider's skins share with their rig beside them.
Object* skullOf(const SkinnedMeshView& person) {
    for (const Ref<Object>& bone : person.bones)
        if (bone && bone->name == "rig:Head")
            return bone.get();
    return nullptr;
}

/// The share of the screen that a person's head covers, hair, hat and brim included, as drawn: the triangles of its
/// bone and of those below it, laid on a grid through the picture.
float headShareDrawn(const Camera& camera, SkinnedMeshView& person) {
    Object* skull = skullOf(person);
    if (!skull || !person.mesh)
        return 0;
    std::vector<bool> onHead(person.bones.size());
    std::vector<Mat4> pose(person.bones.size());
    for (std::size_t i = 0; i < person.bones.size(); ++i)
        if (person.bones[i]) {
            onHead[i] = person.bones[i]->isAtOrBelow(*skull);
            pose[i] = person.bones[i]->matrix() * person.meshToBone.at(i);
        }
    const Vec2 size = device().screenSize;
    constexpr int across = 160, down = 90;
    std::vector<bool> covered(across * down);
    const std::vector<Vertex>& vertices = person.mesh->vertices;
    const auto place = [&](std::uint32_t index) -> std::optional<Vec2> {
        const Vertex& vertex = vertices[index];
        if (!onHead[vertex.bones[0]])
            return Vec2(-1e9f);
        const Vec3 point = glm::mix(Vec3(pose[vertex.bones[1]] * Vec4(vertex.position, 1)),
                                    Vec3(pose[vertex.bones[0]] * Vec4(vertex.position, 1)), vertex.weight);
        if (const auto pixel = camera.toScreen(point))
            return *pixel / size * Vec2(across, down);
        return std::nullopt;
    };
    const auto cross = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    const std::vector<std::uint32_t>& indices = person.mesh->indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::optional<Vec2> a = place(indices[i]), b = place(indices[i + 1]), c = place(indices[i + 2]);
        if (a && a->x < -1e8f)
            continue; // Not the head's.
        if (!a || !b || !c)
            continue; // Beside the lens, out of the picture.
        const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(glm::min(*a, glm::min(*b, *c)))), glm::ivec2(0));
        const glm::ivec2 high =
            glm::min(glm::ivec2(glm::ceil(glm::max(*a, glm::max(*b, *c)))), glm::ivec2(across - 1, down - 1));
        const float whole = cross(*a, *b, *c);
        if (std::abs(whole) < 1e-6f)
            continue;
        for (int row = low.y; row <= high.y; ++row)
            for (int column = low.x; column <= high.x; ++column) {
                const Vec2 cell{column + 0.5f, row + 0.5f};
                const float u = cross(*b, *c, cell) / whole, v = cross(*c, *a, cell) / whole;
                if (u >= 0 && v >= 0 && u + v <= 1)
                    covered[row * across + column] = true;
            }
    }
    return float(std::ranges::count(covered, true)) / (across * down);
}

/// The scenery that a ball there reaches into, if any: a lens sees into what lies within its near plane's reach.
const Collider* solidReached(Vec3 point, float radius = 0) {
    for (const Collider* solid : physics().sceneryIn({point - radius - 0.01f, point + radius + 0.01f}))
        if (!solid->isTrigger && (solid->object().layer & defaultLayer) && depthInside(*solid, point) > -radius)
            return solid;
    return nullptr;
}

/// The camera keeps its lens a ball's width out of every collider, short of a graze of a few centimetres: a drawn
/// surface nearer than this stands well proud of any, in a prop with none or one too small, and the lens is in it.
constexpr float intoDrawn = 0.025f;

struct Touch {
    float distance = 100;
    std::string name;
};

/// The nearest that anything drawn solid, other than people and what `self` carries, comes to the lens, within
/// `reach`. This sees what has no collider, or one too small for it, as the checks of colliders cannot.
Touch nearestDrawn(Vec3 lens, const Object* self, float reach) {
    Touch nearest;
    for (const MeshView* view : MeshView::allRunning()) {
        const Object& object = view->object();
        if (!view->mesh || view->seeThrough || view->tint.a < 0.99f || !object.isActive() ||
            (self && object.isAtOrBelow(*self)))
            continue;
        const Mat4 toWorld = object.matrix();
        const Vec3 scale = object.scale();
        const float smallest = std::max(std::min({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}), 1e-3f);
        const Vec3 local = glm::inverse(toWorld) * Vec4(lens, 1);
        const float margin = reach / smallest;
        if (view->mesh->bounds.distanceTo(local) > margin)
            continue;
        const Mesh& mesh = *view->mesh;
        const auto measure = [&](std::uint32_t first) {
            const Vec3 point = nearestOnTriangle(local, mesh.vertices[mesh.indices[first]].position,
                                                 mesh.vertices[mesh.indices[first + 1]].position,
                                                 mesh.vertices[mesh.indices[first + 2]].position);
            const float distance = glm::distance(lens, Vec3(toWorld * Vec4(point, 1)));
            if (distance < nearest.distance) {
                nearest.distance = distance;
                nearest.name = object.name;
                const Vec3 at = toWorld * Vec4(point, 1);
                nearest.name = fmt::format("{} at ({:.2f}, {:.2f}, {:.2f})", object.name, at.x, at.y, at.z);
            }
        };
        if (mesh.triangleCount() < 500) {
            for (std::uint32_t first = 0; first + 2 < mesh.indices.size(); first += 3)
                measure(first);
            continue;
        }
        TriangleGrid::of(mesh).near(local, margin, measure);
    }
    return nearest;
}

struct Tightness {
    float headShare = 0;         ///< The most, of the character's head while drawn.
    float shareNow = 0;          ///< In the last frame, drawn or not.
    int fadedFrames = 0;         ///< With the character left out, the lens being too near.
    float nearestHead = 100;     ///< Of the lens to the middle of any drawn head.
    int insideHead = 0;          ///< Frames with the lens inside a head.
    float nearestStranger = 100; ///< Of the lens to the middle of a drawn head not the character's, nor the rider's.
    int insideSolid = 0;         ///< Frames with the lens inside scenery.
    int beyondPane = 0;          ///< Frames with a window pane between the lens and the character's head.
    int onCrosshair = 0;         ///< Frames with the character's body over the crosshair.
    std::string solidName;
    float nearestDrawn = 100; ///< Of anything drawn solid to the lens.
    int touchingDrawn = 0;    ///< Frames with the lens in something drawn.
    std::string drawnName;
    float nearestGlass = 100; ///< Of the lens to a window pane, or to the frame and posts round it.
    std::string glassName;
    float wallShare = 0;     ///< The most, of the screen that scenery within `atTheLens` of the lens fills.
    float riderShare = 0;    ///< The most, of the screen that the head of the rider on the bicycle covers.
    Touching inThings;       ///< The deepest that the character goes into the parked bicycle or a potted plant.
    float steepestLook = 0;  ///< Degrees below level, of the lens to the head of the rider, unless the view is dragged.
    int undraggedFrames = 0; ///< Since the view was last dragged.
};

/// `reach` is how far round the lens it looks into: a head or a wall within it fills the picture's edge.
void checkEye(Vec3 lens, const Object* self, Tightness& seen, float reach = 0);

/// Whether a ray from the head to the lens crosses a window pane, past whatever else it meets: clear as the glass is,
/// a lens beyond it is on the far side of the shop front.
bool isPaneBetween(Vec3 top, Vec3 lens, const Object& character) {
    const float distance = glm::distance(top, lens);
    if (distance < 1e-3f)
        return false;
    const Vec3 way = (lens - top) / distance;
    for (float along = 0; along < distance;) {
        const auto hit = physics().raycast({top + way * along, way}, distance - along,
                                           {.layers = defaultLayer, .ignore = &character, .hitBodies = false});
        if (!hit)
            return false;
        if (hit->object().tag == "Glass")
            return true;
        along += hit->distance + 0.01f;
    }
    return false;
}

/// Whether scenery is a window's pane, or a part of the frame round one: its sill, lintel and the posts beside it.
bool isWindow(const Collider& solid) {
    if (solid.object().tag == "Glass")
        return true;
    const Extent box = Solid::of(solid).extent();
    for (const Collider* other : physics().sceneryIn({box.low - 0.05f, box.high + 0.05f}))
        if (other->object().tag == "Glass")
            return true;
    return false;
}

/// The nearest that a window, or its frame, comes to the lens.
void measureGlass(Vec3 lens, Tightness& seen) {
    constexpr float around = 1;
    for (const Collider* solid : physics().sceneryIn({lens - around, lens + around})) {
        if (solid->isTrigger || !(solid->object().layer & defaultLayer) || !isWindow(*solid))
            continue;
        if (const float apart = -depthInside(*solid, lens); apart < seen.nearestGlass) {
            seen.nearestGlass = apart;
            seen.glassName = fmt::format("{} {}", solid->object().name, solid->object().tag);
        }
    }
}

/// Nearer than this, a wall shows flat and blurred across the picture, as though the eye were pressed to it.
constexpr float atTheLens = 0.5f;
/// Of the screen, that scenery within `atTheLens` may fill while the character is drawn: more, and half the view is a
/// wall at the eye.
constexpr float wallShareBound = 0.5f;
/// The nearest that the lens comes to a window's glass or frame, lagging as the view swings toward it: nearer, the
/// corners of the picture would cut through it.
constexpr float glassKept = 0.15f;

/// The share of the picture in which scenery lies within `atTheLens`: a coarse grid of rays through it, meeting the
/// colliders that stand for what is drawn.
float wallShareAtLens(const Camera& camera, const Object& character) {
    const float up = std::tan(glm::radians(camera.fieldOfView / 2));
    const Vec2 screen = device().screenSize;
    const float aspect = screen.x / std::max(screen.y, 1.0f);
    const Quat aim = camera.object().rotation();
    const Vec3 lens = camera.object().position();
    constexpr int across = 32, down = 18;
    int near = 0;
    for (int row = 0; row < down; ++row)
        for (int column = 0; column < across; ++column) {
            const Vec3 ray = aim * glm::normalize(Vec3((2 * (column + 0.5f) / across - 1) * up * aspect,
                                                       (1 - 2 * (row + 0.5f) / down) * up, 1));
            near +=
                physics()
                    .raycast({lens, ray}, atTheLens, {.layers = defaultLayer, .ignore = &character, .hitBodies = false})
                    .has_value();
        }
    return float(near) / (across * down);
}

void measureTightness(Tightness& seen) {
    const Camera* camera = Camera::main();
    Object& character = walker();
    if (!camera || !character.isActive() || OnScreenView::inUse)
        return;
    const Vec3 lens = camera->object().position();
    measureGlass(lens, seen);
    // Through the eyes there is no head to fill the view, but the eye is as solid as any lens.
    if (!camera->object().find<ThirdPersonOrbitCamBasic>()) {
        checkEye(lens, &character, seen);
        return;
    }
    const Ref<SkinnedMeshView> figure = character.get<CharacterView>().figure;
    const bool drawn = figure->isEnabled() && figure->tint.a > fadedOut;
    const Vec3 own = headCentre(character);
    seen.shareNow = headShareDrawn(*camera, *figure);
    seen.fadedFrames += !drawn;
    if (drawn) {
        // Faded out, the view is the character's own, and a wall may come as near as it would to their eyes.
        seen.wallShare = std::max(seen.wallShare, wallShareAtLens(*camera, character));
        seen.headShare = std::max(seen.headShare, seen.shareNow);
        const Vec3 sight = lens + camera->object().forward() * (glm::distance(lens, own) + 0.5f);
        seen.onCrosshair += nearness(character.position(), lens, sight) <= bodyRadius;
        seen.nearestHead = std::min(seen.nearestHead, glm::distance(lens, own));
        seen.insideHead += glm::distance(lens, own) < headRadius;
    }
    seen.beyondPane += isPaneBetween(own, lens, character);
    checkEye(lens, &character, seen);
}

/// The lens stays out of scenery and out of everyone else's head.
void checkEye(Vec3 lens, const Object* self, Tightness& seen, float reach) {
    for (const SkinnedMeshView* person : SkinnedMeshView::allRunning()) {
        if (!person->isEnabled() || person->tint.a <= fadedOut || (self && person->object().isAtOrBelow(*self)))
            continue;
        // Measured on the bones the skin is drawn on: a rider's lie beside it, in the rig on the bicycle.
        const Object* skull = skullOf(*person);
        const float apart = glm::distance(lens, skull ? skull->toWorld({0, 0.2f, 0.02f})
                                                      : headCentre(const_cast<Object&>(person->object())));
        seen.nearestHead = std::min(seen.nearestHead, apart);
        seen.insideHead += apart < headRadius + reach;
        const Ref<Object>& thrown = bicycle().get<TarvoScripts::BicycleStatus>().instantiatedRagdoll;
        if (!person->object().isAtOrBelow(bicycle()) && !person->object().isAtOrBelow(walker()) &&
            !(thrown && person->object().isAtOrBelow(*thrown)))
            seen.nearestStranger = std::min(seen.nearestStranger, apart);
    }
    if (const Collider* solid = solidReached(lens, reach)) {
        ++seen.insideSolid;
        seen.solidName = solid->object().name;
    }
    const Touch drawn = nearestDrawn(lens, self, 0.3f);
    if (drawn.distance < seen.nearestDrawn) {
        seen.nearestDrawn = drawn.distance;
        seen.drawnName = drawn.name;
    }
    seen.touchingDrawn += drawn.distance < intoDrawn;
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
    Vec3 wall;                ///< The way to what hems the place in.
    bool carrying = false;    ///< With a box in the arms.
    std::optional<Vec3> from; ///< Where the walk there starts, as someone coming from there would stop at it.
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
        {"against the front window by the queue", {3, 0, 0.5f}, -worldForward},
        // Where the window meets its posts: at the ends of the flower benches along it and between them, looking
        // along the glass.
        {"against the window by its east post", {5.9f, 0, 0.8f}, worldRight},
        {"against the window by the baskets", {1.2f, 0, 0.5f}, -worldForward},
        {"in the queue by the window", lanes[6].position, -worldRight},
        {"in the corner behind the pantry shelf by the plant", {-5.3f, 0, 9.9f}, -worldRight},
        {"in the corner by the Home Care end, the plant and the desk", {5.05f, 0, 9.85f}, worldRight},
        {"by the window's flower bench with a box", {3.4f, 0, 0.85f}, -worldForward, true},
    };
}

/// Out of the shop: its doorway, the street's furniture and the bicycle bay, and among the warehouse's racks.
std::vector<TightPlace> outdoorPlaces() {
    using namespace townPlan;
    const Vec3 door = warehouseFloor.center() + Vec3(0, 0, (warehouseFloor.high.y - warehouseFloor.low.y) / 2);
    return {
        {"the shop's doorway", {doorwayWest + 0.45f, 0, 0.1f}, -worldRight},
        {"the planter by the door", {-3.95f, 0, -1.15f}, worldForward},
        {"the pavement against the shop window", {3, 0, -0.35f}, worldForward},
        {"the chalkboard", {-5.3f, 0, -1.3f}, worldForward},
        {"between the shop front and the chalkboard",
         {-5.5f, 0, -0.3f},
         worldForward,
         false,
         townPlan::bicycleSpot.position + Vec3(0, 0, 0.9f)},
        {"the bench", {-12.6f, 0, -1.45f}, worldForward},
        {"the lamp post", {-21, 0, -1.25f}, worldForward},
        {"the litter bin", {20, 0, -1.2f}, worldForward},
        {"the bicycle bay", townPlan::bicycleSpot.position + Vec3(0, 0, 0.9f), -worldForward},
        {"the warehouse door", door + Vec3(-2.6f, 0, -0.5f), -worldRight},
        {"the warehouse's back rack", {warehouseFloor.center().x, 0, warehouseFloor.low.y + 1.5f}, -worldForward},
        {"a side rack in the warehouse", {warehouseFloor.low.x + 1.9f, 0, -22.5f}, -worldRight},
        {"the forklift", {28.9f, 0, -23.6f}, worldRight},
    };
}

/// At each tight place: backs into it, turns a full circle on the spot, and walks out toward the camera, measuring
/// how near the lens comes to the head and to anything solid.
void walkTightPlaces(Player& player, const std::string& who) {
    std::vector<TightPlace> places = tightPlaces();
    std::ranges::copy(outdoorPlaces(), std::back_inserter(places));
    for (const TightPlace& spot : places) {
        if (spot.carrying && !boxInHand()) {
            player.step(fmt::format("{}: fetch a box for {}", who, spot.name));
            fetchBox(player);
        }
        if (spot.from)
            walkTo(player, *spot.from, {.within = 0.5f});
        player.step(fmt::format("{}: walk to {}", who, spot.name));
        walkTo(player, spot.place, {.within = 0.5f});
        Tightness seen;
        player.afterFrame = [&] {
            measureTightness(seen);
            if (const Touching touch = grocerInThings(); touch.depth > seen.inThings.depth)
                seen.inThings = touch;
        };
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
        if (spot.carrying && boxInHand())
            player.tap(hud().btn_Throw);
        fmt::print("tight: {} at {}: head share {:.3f}, nearest head {:.2f} m, inside a head {} frames, inside "
                   "scenery {} frames {}, nearest drawn {:.3f} m {}, touching it {} frames, body on the crosshair {} "
                   "frames, faded {} frames, beyond a pane {} frames, nearest window {:.3f} m {}, wall at the lens "
                   "{:.3f}, body in the bicycle or a plant {:.3f} m {}\n",
                   who, spot.name, seen.headShare, seen.nearestHead, seen.insideHead, seen.insideSolid, seen.solidName,
                   seen.nearestDrawn, seen.drawnName, seen.touchingDrawn, seen.onCrosshair, seen.fadedFrames,
                   seen.beyondPane, seen.nearestGlass, seen.glassName, seen.wallShare, seen.inThings.depth,
                   seen.inThings.parts);
        player.expect(seen.headShare <= headShareBound,
                      fmt::format("the head covers at most {:.0f} % of the screen at {}, not {:.1f} %",
                                  headShareBound * 100, spot.name, seen.headShare * 100));
        player.expect(seen.insideHead == 0,
                      fmt::format("the lens stays out of every head at {}, not inside one for {} frames", spot.name,
                                  seen.insideHead));
        player.expect(seen.insideSolid == 0, fmt::format("the lens stays out of {} at {}, not inside it for {} frames",
                                                         seen.solidName, spot.name, seen.insideSolid));
        player.expect(seen.beyondPane == 0,
                      fmt::format("the lens stays on the character's side of the glass at {}, not beyond it for {} "
                                  "frames",
                                  spot.name, seen.beyondPane));
        player.expect(seen.touchingDrawn == 0,
                      fmt::format("the lens keeps out of what is drawn at {}, not within {:.3f} m of {} for {} frames",
                                  spot.name, seen.nearestDrawn, seen.drawnName, seen.touchingDrawn));
        player.expect(seen.onCrosshair == 0, fmt::format("the body leaves the crosshair clear at {}, not for {} frames",
                                                         spot.name, seen.onCrosshair));
        player.expect(seen.inThings.depth <= sleeveBrush,
                      fmt::format("the character keeps out of the parked bicycle and the potted plants at {}, not "
                                  "{:.2f} m inside: {}",
                                  spot.name, seen.inThings.depth, seen.inThings.parts));
        player.expect(seen.wallShare <= wallShareBound,
                      fmt::format("scenery at the lens fills at most half the view at {}, not {:.0f} %", spot.name,
                                  seen.wallShare * 100));
        player.expect(seen.nearestGlass >= glassKept,
                      fmt::format("the lens keeps {:.2f} m off a window and its frame at {}, not {:.3f} m off {}",
                                  glassKept, spot.name, seen.nearestGlass, seen.glassName));
    }
}

/// Every third-person character at the narrowest, the usual and the widest of screens: 16:9, a phone's 19.5:9 at two
/// sizes, and 21:9.
void walkTightPlacesAsEveryone(Player& host) {
    for (const glm::ivec2& size :
         {glm::ivec2(1280, 720), glm::ivec2(1560, 720), glm::ivec2(2340, 1080), glm::ivec2(1680, 720)})
        for (int character = 0; character < 4; ++character) {
            // Through the eyes, the screen's shape changes nothing of where the eye goes.
            if (character == firstPersonCharacter && size != glm::ivec2(1560, 720))
                continue;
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
            // A box for the walk that carries one, brought while the others are walked.
            orderBoxes(guest, ShopItem::Flour);
            setShopOpen(guest, true);
            guest.wait(4);
            walkTightPlaces(guest, fmt::format("{} ({})", who, walker().name));
            guest.quit();
        }
}

/// Metres from the lens, within which a passer-by's head drawn while riding would fill a corner of the picture.
constexpr float strangersKept = 1;

/// Degrees below level, within which the chase camera looks at the rider's head: from behind, not down over it.
constexpr float steepestLookAtRider = 30;
/// The most of the screen that the rider's head may cover.
constexpr float riderShareBound = 0.1f;

/// How the chase camera sees the rider, while on the bicycle, upright and drawn: one lying down is looked down at. A
/// view dragged round to a wall close beside them looks down over their shoulder, until it has swung back.
void measureRider(const Camera& camera, Tightness& seen) {
    if (isThrownOff() || bicycle().up().y < 0.8f)
        return;
    const auto* look = camera.object().find<TarvoScripts::PerfectMouseLook>();
    seen.undraggedFrames = look && look->movement ? 0 : seen.undraggedFrames + 1;
    const bool dragged = seen.undraggedFrames < 60;
    for (SkinnedMeshView* person : SkinnedMeshView::allRunning()) {
        if (!person->isEnabled() || person->tint.a <= fadedOut || !person->object().isAtOrBelow(bicycle()))
            continue;
        const Object* skull = skullOf(*person);
        if (!skull)
            continue;
        const Vec3 toHead = skull->toWorld({0, 0.2f, 0.02f}) - camera.object().position();
        if (!dragged)
            seen.steepestLook =
                std::max(seen.steepestLook, glm::degrees(std::atan2(-toHead.y, glm::length(level(toHead)))));
        seen.riderShare = std::max(seen.riderShare, headShareDrawn(camera, *person));
    }
}

/// How far from the lens the corners of its near plane lie: what comes closer is cut open at the picture's edge.
float nearPlaneReach(const Camera& camera) {
    const float up = std::tan(glm::radians(camera.fieldOfView / 2));
    const Vec2 screen = device().screenSize;
    return camera.nearPlane * std::sqrt(1 + up * up * (1 + glm::pow(screen.x / screen.y, 2.f)));
}

/// Rides into a wall from the bicycle's spot, along the pavement past the bench, the planters and a lamp post, and
/// along the low wall of the warehouse's yard, watching the chase camera's eye all the while.
void rideThroughTightPlaces(Player& host) {
    host.step("ride past the street furniture and crash");
    host.quit();
    PlayerOptions options = host.options();
    options.saveFolder.clear();
    options.size = {1560, 720};
    if (!options.shotsFolder.empty())
        options.shotsFolder /= "ride";
    Player rider(options);
    rider.narrates = host.narrates;
    rider.prepareSave([&] {
        saveTutorialDone();
        saveLevel(10);
        saveStockedShelf("Shelf_Pantry", {ShopItem::Flour, ShopItem::Flour, ShopItem::Flour});
        setSelectedCharacter(int(host.options().seed % 3));
    });
    rider.launchOptions.developer = true; // For the key that rings a call.
    launchIntoShop(rider);
    claimLevelsAsTheyCome(rider);
    rider.step("take an order");
    rider.pressKey('o');
    acceptCall(rider);
    setOut(rider);
    Tightness seen;
    int frames = 0;
    Sunk sunk;
    rider.afterFrame = [&] {
        if (const Camera* camera = Camera::main()) {
            checkEye(camera->object().position(), nullptr, seen, nearPlaneReach(*camera));
            measureRider(*camera, seen);
            ++frames;
        }
        if (const Sunk now = thrownRiderSunk(); now.depth > sunk.depth)
            sunk = now;
    };
    const auto check = [&](const char* where) {
        fmt::print("ride: {}: nearest head {:.2f} m, a passer-by's {:.2f} m, inside a head {} frames, inside scenery "
                   "{} frames {}, nearest drawn {:.3f} m {}, touching it {} frames, rider's head share {:.3f}, "
                   "steepest look at it {:.0f} degrees\n",
                   where, seen.nearestHead, seen.nearestStranger, seen.insideHead, seen.insideSolid, seen.solidName,
                   seen.nearestDrawn, seen.drawnName, seen.touchingDrawn, seen.riderShare, seen.steepestLook);
        rider.expect(seen.touchingDrawn == 0,
                     fmt::format("the chase camera keeps out of what is drawn {}, not within {:.3f} m of {} for {} "
                                 "frames",
                                 where, seen.nearestDrawn, seen.drawnName, seen.touchingDrawn));
        rider.expect(seen.steepestLook <= steepestLookAtRider,
                     fmt::format("the chase camera looks at the rider from behind {}, not {:.0f} degrees down over "
                                 "their head",
                                 where, seen.steepestLook));
        rider.expect(seen.riderShare <= riderShareBound,
                     fmt::format("the rider's head covers at most {:.0f} % of the screen {}, not {:.1f} %",
                                 riderShareBound * 100, where, seen.riderShare * 100));
        rider.expect(seen.insideHead == 0,
                     fmt::format("the chase camera stays out of every head {}, not inside one for {} frames", where,
                                 seen.insideHead));
        rider.expect(seen.insideSolid == 0,
                     fmt::format("the chase camera stays out of {} {}, not inside it for {} frames", seen.solidName,
                                 where, seen.insideSolid));
        rider.expect(seen.nearestStranger > strangersKept,
                     fmt::format("the chase camera leaves out a passer-by as it comes near them {}, not draws their "
                                 "head {:.2f} m from the lens",
                                 where, seen.nearestStranger));
        rider.expect(
            sunk.depth <= thrownRiderSinks,
            fmt::format(
                "the thrown rider lies against what they hit {}, not {:.2f} m inside {} at ({:.2f}, {:.2f}, {:.2f})",
                where, sunk.depth, sunk.into, sunk.at.x, sunk.at.y, sunk.at.z));
        seen = {};
        sunk = {};
    };
    rider.step("crash into a wall");
    crashInto(rider, {-32, 0, -20});
    rider.wait(2.5f);
    rider.shot("after the crash");
    getBackOn(rider);
    rider.wait(1);
    check("in and after a crash");
    rider.step("ride along the pavement past the bench, the planters and a lamp post");
    for (const Vec3& point : {Vec3(-12, 0, -1.4f), Vec3(-17, 0, -1.2f), Vec3(-23, 0, -1.2f)})
        rideAt(rider, point, 2.5f);
    rider.shot("past the lamp post");
    check("along the pavement");
    rider.step("ride along the low wall of the warehouse's yard");
    rideTo(rider, {34.6f, 0, -13});
    rideAt(rider, {35.3f, 0, -17.2f}, 3);
    rider.shot("along the low wall");
    check("along the low wall");
    rider.step("ride slowly among the passers-by on the shops' pavement, looking round");
    rideTo(rider, {24, 0, -4});
    for (const Vec3& point : {Vec3(20, 0, -1.6f), Vec3(8, 0, -2), Vec3(-4, 0, -2.2f)}) {
        for (float time = 0; time < 4; time += rider.frameSeconds) {
            const float bearing = angleBetween(yawOf(bicycle().forward()), yawOf(point - bicycle().position()));
            rider.pushStick({glm::clamp(bearing / 30, -0.8f, 0.8f), 0.45f});
            rider.frame();
        }
        rider.dragView({90, 0}, 0.8f);
        rider.dragView({-180, 0}, 1.2f);
    }
    rider.releaseStick();
    rider.shot("among the passers-by");
    check("among the passers-by");
    rider.step("ride into the park's low hedge under a tree");
    rideTo(rider, {3, 0, -7});
    // Into the park, round under the blossom tree by its entrance, and at the hedge beyond it.
    for (const Vec3& point : {Vec3(3, 0, -10), Vec3(3, 0, -20), Vec3(12, 0, -20.5f)})
        for (float time = 0; time < 8 && glm::distance(level(bicycle().position()), point) > 1.2f;
             time += rider.frameSeconds) {
            const float bearing = angleBetween(yawOf(bicycle().forward()), yawOf(point - bicycle().position()));
            rider.pushStick({glm::clamp(bearing / 30, -0.8f, 0.8f), 0.6f});
            rider.frame();
        }
    rideAt(rider, {12, 0, -13}, 3);
    rider.shot("into the hedge");
    rideAt(rider, {15, 0, -13}, 1.5f);
    check("into the hedge");
    rider.afterFrame = {};
    rider.quit();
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
        player.note("largest_other_share", seen.largestOther);
        player.note("largest_move", seen.largestMove);
        player.note("largest_turn", seen.largestTurn);
        player.note("cuts", seen.cuts);
        player.note("faded", seen.fadedFrames);
        player.note("largest_other_share_first_person", walkThroughTheEyes(player));

        walkTightPlacesAsEveryone(player);
        rideThroughTightPlaces(player);
    }};

} // namespace
} // namespace pantry
