#include "game/player/KeepsCharacterInShot.h"

#include "engine/core/Object.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Solid.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "game/customers/Customer.h"

namespace pantry {
namespace {

constexpr float probeRadius = 0.15f;
/// Of the lens, as it slides: a ball this wide sent from the head to it should meet no scenery on the way...
constexpr float lensRadius = 0.1f;
/// ...short of it by more than this, or than this much deeper than where the lens stands, to the greatest.
constexpr float graze = 0.02f;
constexpr float deepestGraze = 0.05f;
/// The nearest the lens comes to scenery: a ball of its width may sink that deep into it, and no deeper.
constexpr float offScenery = lensRadius - deepestGraze;
/// The nearest the lens comes to a window, its glass or the frame and posts round it. The corners of the picture's
/// near plane reach further out than its middle, the more so on a wide screen: nearer, they would cut through the
/// frame and show the street right at the lens, as though the eye were in the shop front.
constexpr float offWindow = 0.25f;
/// Where the lens eases off a window, as the character walks, it may lag behind by this much, and no more.
constexpr float windowLag = 0.1f;
constexpr float personHeight = 1.8f;
/// Metres outside `personRadius` of the way to the character over which a person fades out, coming toward it.
constexpr float fadingRoom = 0.25f;
/// Metres inside `personRadius` at which a person still shown is gone in the frame: a view swung across somebody
/// brings them onto the crosshair faster than any fade.
constexpr float sweptOnto = 0.1f;
/// Of the nearest that the lens keeps from the head: as much room straight behind it or to a side is enough.
constexpr float roomEnoughBehind = 0.8f;

Vec3 closestOnSegment(Vec3 from, Vec3 to, Vec3 point) {
    const Vec3 along = to - from;
    const float length2 = glm::dot(along, along);
    return length2 < 1e-8f ? from : from + along * glm::clamp(glm::dot(point - from, along) / length2, 0.0f, 1.0f);
}

/// A cast that starts inside a wall passes through it, so a camera beside a doorway could be moved into the frame.
bool isInsideScenery(Vec3 point) {
    for (const Collider* solid : physics().sceneryIn({point - 0.01f, point + 0.01f}))
        if (!solid->isTrigger && (solid->object().layer & defaultLayer) && solid->contains(point))
            return true;
    return false;
}

bool isGlass(const Collider& solid) {
    return solid.object().tag == "Glass";
}

/// A pane, or the scenery that meets one: its sill, its lintel and the posts and wall beside it.
bool isWindow(const Collider& solid) {
    if (isGlass(solid))
        return true;
    const Extent box = Solid::of(solid).extent();
    for (const Collider* other : physics().sceneryIn({box.low - 0.05f, box.high + 0.05f}))
        if (isGlass(*other))
            return true;
    return false;
}

void moveTo(Object& camera, Vec3 point) {
    if (!isInsideScenery(point))
        camera.setPosition(point);
}

} // namespace

void KeepsCharacterInShot::onLateFrame() {
    keepOutOfHead();
    clearCrosshair();
    // Off a window before the slide, so that the lens eases away from the glass rather than jump.
    moveTo(object(), clearOfScenery(object().position(), offWindow, true));
    slideFrom(character->position() + head);
    keepOffScenery(character->position() + head);
    fadeOwnFigure();
}

// Walkers' figures step aside in their own late frames, some after the lens has moved: who is in the way is judged
// where they are drawn.
void KeepsCharacterInShot::onLastFrame() {
    leaveOutPassersBy();
}

// Counted on a coarse grid through the picture: a head beside the middle is drawn larger, stretched across the
// screen, and one below the bottom edge, the lens having risen over it, covers nothing. The head's own triangles,
// posed as they are drawn, are laid on the grid: a ball as large on average would cover too little of it seen from
// behind, with the hat's brim, and too much of it cut by the picture's edge, from a lens as near as the camera comes.
float KeepsCharacterInShot::headShare() {
    if (!headMeasured)
        measureHead();
    const Vec3 toHead = glm::inverse(object().rotation()) * (middleOfHead() - object().position());
    const float distance = glm::length(toHead);
    if (distance <= headRadius)
        return 1;
    if (!headTriangles.empty() && figure && figure->mesh && headOnGrid.size() == figure->mesh->vertices.size())
        return headShareDrawn();
    return PeopleAtTheLens::shareOfPicture(object(), 64, 36, [&](Vec3 ray) {
        const float along = glm::dot(toHead, ray);
        return along > 0 && distance * distance - along * along < headRadius * headRadius;
    });
}

float KeepsCharacterInShot::headShareDrawn() const {
    const Camera* camera = object().find<Camera>();
    const float up = std::tan(glm::radians((camera ? camera->fieldOfView : 60) / 2));
    const Vec2 screen = device().screenSize;
    const float across = up * screen.x / std::max(screen.y, 1.0f);
    constexpr int columns = 96, rows = 54;
    const std::vector<Ref<Object>>& bones = figure->bones;
    std::vector<Mat4> pose(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i])
            pose[i] = bones[i]->matrix() * figure->meshToBone.at(i);
    const Quat toView = glm::inverse(object().rotation());
    const Vec3 lens = object().position();
    const std::vector<Vertex>& vertices = figure->mesh->vertices;
    // Each of the head's vertices on the grid, in cells from its top left corner; one beside or behind the lens is not
    // in the picture.
    for (const std::uint32_t index : headVertices) {
        const Vertex& vertex = vertices[index];
        const Vec3 point = glm::mix(Vec3(pose[vertex.bones[1]] * Vec4(vertex.position, 1)),
                                    Vec3(pose[vertex.bones[0]] * Vec4(vertex.position, 1)), vertex.weight);
        const Vec3 seen = toView * (point - lens);
        headOnGrid[index] = seen.z < 0.05f ? std::nullopt
                                           : std::optional(Vec2((seen.x / seen.z / across + 1) / 2 * columns,
                                                                (1 - seen.y / seen.z / up) / 2 * rows));
    }
    const auto onGrid = [&](std::uint32_t index) { return headOnGrid[index]; };
    const auto cross = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    std::vector<bool> covered(columns * rows);
    const std::vector<std::uint32_t>& indices = figure->mesh->indices;
    for (const std::uint32_t first : headTriangles) {
        const auto a = onGrid(indices[first]), b = onGrid(indices[first + 1]), c = onGrid(indices[first + 2]);
        if (!a || !b || !c)
            continue;
        const float whole = cross(*a, *b, *c);
        if (std::abs(whole) < 1e-6f)
            continue;
        const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(glm::min(*a, glm::min(*b, *c)))), glm::ivec2(0));
        const glm::ivec2 high =
            glm::min(glm::ivec2(glm::ceil(glm::max(*a, glm::max(*b, *c)))), glm::ivec2(columns - 1, rows - 1));
        for (int row = low.y; row <= high.y; ++row)
            for (int column = low.x; column <= high.x; ++column) {
                const Vec2 cell{column + 0.5f, row + 0.5f};
                const float u = cross(*b, *c, cell) / whole, v = cross(*c, *a, cell) / whole;
                if (u >= 0 && v >= 0 && u + v <= 1)
                    covered[row * columns + column] = true;
            }
    }
    return float(std::ranges::count(covered, true)) / float(columns * rows);
}

Vec3 KeepsCharacterInShot::middleOfHead() const {
    if (headIndex < 0 || !headBone)
        return character->position() + head;
    return headBone->matrix() * figure->meshToBone.at(headIndex) * Vec4(headInMesh, 1);
}

// A box round the head's vertices, hat and brim included, and a ball that shows about as much of itself from any
// side as what is in the box does: a tall hat makes a larger head than a cap.
void KeepsCharacterInShot::measureHead() {
    headMeasured = true;
    if (!figure || !figure->mesh || !headBone)
        return;
    const std::vector<Ref<Object>>& bones = figure->bones;
    std::vector<bool> onHead(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        onHead[i] = bones[i] && bones[i]->isAtOrBelow(*headBone);
        if (bones[i] == headBone.get())
            headIndex = int(i);
    }
    Bounds box;
    const Mesh& mesh = *figure->mesh;
    for (const Vertex& vertex : mesh.vertices)
        if (onHead.at(vertex.bones[0]))
            box.include(vertex.position);
    for (std::uint32_t first = 0; first + 2 < mesh.indices.size(); first += 3)
        if (onHead.at(mesh.vertices[mesh.indices[first]].bones[0])) {
            headTriangles.push_back(first);
            headVertices.insert(headVertices.end(), &mesh.indices[first], &mesh.indices[first] + 3);
        }
    std::ranges::sort(headVertices);
    headVertices.erase(std::ranges::unique(headVertices).begin(), headVertices.end());
    headOnGrid.resize(mesh.vertices.size());
    if (headIndex < 0 || box.isEmpty()) {
        headIndex = -1;
        headTriangles.clear();
        headVertices.clear();
        return;
    }
    headInMesh = box.center();
    const Vec3 size = box.size();
    // A box shows a quarter of its surface on average; its ellipsoid, and the rounded shapes inside, rather less.
    headRadius = 0.75f * std::sqrt((size.x * size.y + size.y * size.z + size.z * size.x) / (2 * pi));
}

float KeepsCharacterInShot::clearanceFrom(Vec3 lens) const {
    const Vec3 feet = character->position();
    const float reach = glm::distance(lens, feet + head) + 0.5f;
    return distanceBetween(feet, feet + worldUp * 1.75f, lens, lens + object().forward() * reach);
}

float KeepsCharacterInShot::clearanceAhead(float seconds) const {
    float least = clearanceFrom(object().position());
    const Vec3 gap = wanted - shown;
    const float length = glm::length(gap);
    if (!sliding || length < 1e-3f)
        return least;
    const Vec3 top = character->position() + head;
    constexpr int steps = 4;
    for (int step = 1; step <= steps; ++step) {
        const float along = std::min(length, slideSpeed * seconds * float(step) / steps);
        least = std::min(least, clearanceFrom(top + object().rotation() * (shown + gap * (along / length))));
    }
    return least;
}

// Pressed against the head, the camera would show nothing but hair, and hemmed in, or sliding behind the head to
// the other shoulder, it would have the body on the crosshair: the character fades out, as soon as the slide under
// way is seen to pass behind it, and back once the lens has drawn back a little further than where it went, so that
// it does not flicker.
void KeepsCharacterInShot::fadeOwnFigure() {
    if (!figure)
        return;
    const float share = headShare();
    const float clearance = clearanceAhead(fadeOutTime);
    // Nearer than this, over or beside the head, the brim and the hair fill the corner of the picture wherever the
    // head itself lies.
    const float closeness = glm::distance(object().position(), middleOfHead()) / nearest;
    if (!fadingOut && (share > headShareOut || clearance < bodyClearance || closeness < 0.6f))
        fadingOut = true;
    else if (fadingOut && share < headShareBack && clearance > bodyClearance + 0.05f && closeness > 0.7f)
        fadingOut = false;
    const float step = frameTime() / (fadingOut ? -fadeOutTime : fadeInTime);
    opacity = glm::clamp(opacity + step, 0.0f, 1.0f);
    if (fadingOut)
        opacity = std::min(opacity, glm::clamp((headShareGone - share) / (headShareGone - headShareOut), 0.0f, 1.0f));
    // Thrown at once against the head, or onto the body, by scenery that left no other place, the lens would show
    // the face fill the view for as long as a fade lasts, or a ghost of it flash up: the character goes at once.
    if (clearanceFrom(object().position()) < bodyClearance || closeness < 0.5f)
        opacity = 0;
    showOwnFigure(opacity);
}

// The body, its shadow and what it carries fade together: a box never floats with nobody holding it. A part that
// leaves the character, a box put down, is whole again at once.
void KeepsCharacterInShot::showOwnFigure(float amount) {
    std::erase_if(faded, [&](Faded& each) {
        if (each.part && amount < 1 && each.part->object().isAtOrBelow(figure->object()))
            return false;
        if (auto* body = dynamic_cast<SkinnedMeshView*>(each.part.get()))
            body->tint = each.tint;
        else if (auto* mesh = dynamic_cast<MeshView*>(each.part.get())) {
            mesh->tint = each.tint;
            mesh->seeThrough = each.seeThrough;
        } else if (auto* shadow = dynamic_cast<BlobShadow*>(each.part.get()))
            shadow->strength = each.strength;
        return true;
    });
    if (amount >= 1)
        return;
    for (Object* part : figure->object().subtree())
        for (const std::unique_ptr<Component>& component : part->components()) {
            Component* drawn = component.get();
            const auto known = std::ranges::find(faded, drawn, [](const Faded& each) { return each.part.get(); });
            if (auto* body = dynamic_cast<SkinnedMeshView*>(drawn)) {
                const Color tint = known == faded.end() ? faded.emplace_back(*body, body->tint).tint : known->tint;
                body->tint.a = tint.a * amount;
            } else if (auto* mesh = dynamic_cast<MeshView*>(drawn)) {
                const Color tint =
                    known == faded.end() ? faded.emplace_back(*mesh, mesh->tint, mesh->seeThrough).tint : known->tint;
                mesh->tint.a = tint.a * amount;
                mesh->seeThrough = true;
            } else if (auto* shadow = dynamic_cast<BlobShadow*>(drawn)) {
                const float strength =
                    known == faded.end() ? faded.emplace_back(*shadow, colors::white, false, shadow->strength).strength
                                         : known->strength;
                shadow->strength = strength * amount;
            }
        }
}

// Measured from the head in the view's own axes, the lens stays put while the view turns round the head and the
// character walks: only a change of shoulder, a step aside or a pull in or out moves it there, and those slide. A
// slide that would take the lens into the head goes round it; one that would take it into scenery, or put scenery
// between it and the head, gives way to a cut.
void KeepsCharacterInShot::slideFrom(Vec3 top) {
    const Quat aim = object().rotation();
    wanted = glm::inverse(aim) * (object().position() - top);
    sliding = false;
    if (!std::exchange(hasShown, true)) {
        shown = wanted;
        return;
    }
    const Vec3 gap = wanted - shown;
    const float length = glm::length(gap);
    if (length < 1e-4f) {
        shown = wanted;
        return;
    }
    const float speed = std::min(slideSpeed, length / slideSettle);
    const Vec3 next = shown + gap * (std::min(length, speed * frameTime()) / length);
    Vec3 lens = top + aim * next;
    if (const float fromHead = glm::distance(lens, top); fromHead < nearest && fromHead > 1e-3f)
        lens = top + (lens - top) * (nearest / fromHead);
    // A lens that already brushes a shelf may slide on along it, as long as it sinks no deeper than that.
    const float allowed = std::min(deepestGraze, std::max(graze, shortfall(top + aim * shown, top) + graze));
    if (shortfall(lens, top) > allowed) {
        // A cut of a few centimetres is nothing to see.
        cuts += length > 0.1f;
        shown = wanted;
        return;
    }
    // The character fades before the crosshair crosses its body, and the lens waits for it.
    const Vec3 from = top + aim * shown;
    if (figure && opacity > 0.2f && clearanceFrom(lens) < bodyClearance && clearanceFrom(lens) < clearanceFrom(from)) {
        object().setPosition(from);
        sliding = true;
        return;
    }
    object().setPosition(lens);
    shown = glm::inverse(aim) * (lens - top);
    sliding = glm::distance(shown, wanted) > 0.01f;
}

// The camera's own casts start where a character backed against a wall already stands within their reach of it,
// and pass through it, so the lens may come up against the wall, or a shop front beside it, with nothing to stop it.
void KeepsCharacterInShot::keepOffScenery(Vec3 top) {
    const Vec3 lens = object().position();
    const Vec3 clear = clearOfScenery(clearOfScenery(lens, offWindow - windowLag, true), offScenery);
    if (clear == lens || isInsideScenery(clear))
        return;
    object().setPosition(clear);
    shown = glm::inverse(object().rotation()) * (clear - top);
}

Vec3 KeepsCharacterInShot::clearOfScenery(Vec3 lens, float reach, bool windowsOnly) {
    for (int round = 0; round < 3; ++round) {
        bool moved = false;
        for (const Collider* solid : physics().sceneryIn({lens - reach, lens + reach})) {
            if (solid->isTrigger || !(solid->object().layer & defaultLayer) || solid->blocks != allLayers ||
                (windowsOnly && !isWindow(*solid)))
                continue;
            const Solid shape = Solid::of(*solid);
            const Vec3 local = glm::conjugate(shape.pose.rotation) * (lens - shape.pose.position);
            const Vec3 outside = local - glm::clamp(local, -shape.shape.halfCore, shape.shape.halfCore);
            const float gap = glm::length(outside) - shape.shape.radius;
            if (gap >= reach || glm::length(outside) < 1e-4f)
                continue;
            lens += shape.pose.rotation * (outside / glm::length(outside)) * (reach - gap + 0.01f);
            moved = true;
        }
        if (!moved)
            break;
    }
    return lens;
}

float KeepsCharacterInShot::shortfall(Vec3 lens, Vec3 top) const {
    const float distance = glm::distance(lens, top);
    if (distance < 1e-3f || isInsideScenery(lens))
        return std::numeric_limits<float>::infinity();
    const CastFilter filter{.layers = defaultLayer, .ignore = character.get(), .hitBodies = false};
    const auto wall = physics().sphereCast({top, (lens - top) / distance}, lensRadius, distance, filter);
    return wall ? std::max(distance - wall->distance, 0.0f) : 0.0f;
}

// A camera pulled in by a wall or a shelf comes in behind the head, and the character then stands on the crosshair
// and on whatever it rests on. Stepping aside, as far as the scenery lets it, takes the crosshair past the shoulder
// again: the crosshair's line passes the character's upright middle as far to the side as the camera stands. It
// keeps to the side it shows; a change of side slides across, behind the head.
void KeepsCharacterInShot::clearCrosshair() {
    const Vec3 lens = object().position();
    const Vec3 right = object().right();
    const float placed = glm::dot(lens - (character->position() + head), right);
    const CastFilter filter{.layers = defaultLayer, .ignore = character.get(), .hitBodies = false};
    // A ball cast from a lens already within its width of a wall passes through it, and a window pane is thin
    // enough for the step to come out on the far side: a plain ray meets the pane however near it starts, and the
    // lens stops short of it by as much as it keeps off a window, or any other scenery.
    const auto clearWay = [&](float by) {
        const float length = std::abs(by);
        if (length < 1e-3f)
            return by;
        const Ray way{lens, right * (by / length)};
        float free = length;
        if (const auto wall = physics().sphereCast(way, probeRadius, length, filter))
            free = wall->distance;
        if (const auto face = physics().raycast(way, length + offWindow, filter))
            free =
                std::min(free, std::max(face->distance - (isWindow(*face->collider) ? offWindow : offScenery), 0.0f));
        return std::copysign(free, by);
    };

    // Risen over the head, the crosshair's line passes above the character.
    if (std::abs(placed) >= crosshairRoom || clearanceFrom(lens) >= crosshairRoom) {
        sidestep = 0;
        return;
    }
    const float shown = placed + sidestep >= 0 ? 1.0f : -1.0f;
    float best = 0;
    for (const float side : {shown, -shown}) {
        const float wanted = side * crosshairRoom - placed;
        const float free = clearWay(wanted);
        if (std::abs(free) >= std::abs(wanted) - 0.01f) {
            best = wanted;
            break;
        }
        if (std::abs(placed + free) > std::abs(placed + best))
            best = free;
    }
    sidestep = best;
    moveTo(object(), lens + right * sidestep);
}

void KeepsCharacterInShot::onDisable() {
    hasShown = false;
    sliding = false;
    people.showAll();
    fadingOut = false;
    opacity = 1;
    if (figure)
        showOwnFigure(1);
}

// Pulled in by a wall behind, the camera would come into the head. It stops short of it, behind and a little above,
// in the way with the most room: straight back, or more and more to a side, its own first. From there the head is
// low in the picture and beside the crosshair.
void KeepsCharacterInShot::keepOutOfHead() {
    const Vec3 top = character->position() + head;
    const Vec3 lens = object().position();
    if (glm::distance(lens, top) >= nearest)
        return;

    const Quat aim = object().rotation();
    const float side = glm::dot(lens - top, object().right()) >= 0 ? 1.0f : -1.0f;
    const CastFilter filter{.layers = defaultLayer, .ignore = character.get(), .hitBodies = false};
    Vec3 best = lens;
    float bestRoom = glm::distance(lens, top);
    // Under an awning or a hood, the way back at the height of the head may be clear where the way a little above
    // it is not.
    for (const float lift : {0.3f, 0.0f})
        for (const float spread : {0.3f, 0.6f, 0.9f, 0.0f})
            for (const float way : {side, -side}) {
                const Vec3 direction = aim * glm::normalize(Vec3(way * spread, lift, -1));
                const auto wall = physics().sphereCast({top, direction}, probeRadius, nearest, filter);
                const float room = wall ? wall->distance : nearest;
                if (room > bestRoom + 0.01f) {
                    bestRoom = room;
                    best = top + direction * room;
                }
                if (!wall) {
                    moveTo(object(), best);
                    return;
                }
            }
    // Most of the way back, under an awning or beside a shelf, the head is still small in the picture.
    if (bestRoom >= nearest * roomEnoughBehind) {
        moveTo(object(), best);
        return;
    }
    // Backed into a corner there is no room behind the head, but there is above it: the lens rises over it, and
    // the character drops out of the bottom of the picture rather than fill it.
    // From above, the head is out of the picture, so an awning may hold it a little lower.
    for (const Vec3& way : {Vec3(0, 2, -1), Vec3(0, 4, -1), Vec3(0, 1, 0)}) {
        const Vec3 direction = aim * glm::normalize(way);
        const auto cover = physics().sphereCast({top, direction}, probeRadius, nearest, filter);
        if (const float room = cover ? cover->distance : nearest; room >= nearest * 0.75f) {
            moveTo(object(), top + direction * room);
            return;
        }
    }
    moveTo(object(), best);
}

// The shopper at the till stays, however near: the sale is about them.
void KeepsCharacterInShot::leaveOutPassersBy() {
    for (SkinnedMeshView* person : SkinnedMeshView::allRunning()) {
        if (person == figure.get())
            continue;
        bool atTill = false;
        for (const Object* at = &person->object(); at && !atTill; at = at->parent())
            if (const auto* shopper = at->find<Customer>())
                atTill = shopper->isAtTill;
        const float forSize = atTill ? 1 : people.opacityFor(*person, object());
        const float apart = apartFromTheWay(*person);
        people.want(*person, std::min(forSize, glm::clamp((apart - personRadius) / fadingRoom, 0.0f, 1.0f)),
                    (!atTill && forSize == 0 && people.isFarTooNear(*person, object())) ||
                        apart < personRadius - sweptOnto,
                    atTill ? 1 : people.mostShownFor(*person, object()));
    }
    people.apply();
}

// Between the lens and the head, or along the crosshair as far as the character: anyone there would hide them or
// what they are looking at. They fade as they come toward it, so as to be gone by the time they stand there.
float KeepsCharacterInShot::apartFromTheWay(const SkinnedMeshView& person) const {
    const Vec3 lens = object().position();
    const Vec3 top = character->position() + head;
    const Vec3 feet = person.object().position();
    const Vec3 crown = feet + worldUp * personHeight;
    const float reach = glm::distance(lens, top);
    return std::min(distanceBetween(feet, crown, lens, top),
                    distanceBetween(feet, crown, lens, lens + object().forward() * reach));
}

float KeepsCharacterInShot::distanceBetween(Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1) {
    // Close enough for people and cameras: the nearest of a few points of each to the other.
    float least = std::numeric_limits<float>::max();
    constexpr int samples = 8;
    for (int i = 0; i <= samples; ++i) {
        const float t = float(i) / samples;
        least = std::min({least, glm::distance(closestOnSegment(b0, b1, blend(a0, a1, t)), blend(a0, a1, t)),
                          glm::distance(closestOnSegment(a0, a1, blend(b0, b1, t)), blend(b0, b1, t))});
    }
    return least;
}

} // namespace pantry
