/*
 * Measures how much of the picture a person covers and how near the lens they are, and fades them
 * to match. `bodyOf` reduces a body to a few rods; `nearnessOf` takes the distance to them,
 * `shareOf` counts the rays that meet them, and the opacity functions turn both into numbers from
 * 0 to 1. `want` gathers a frame's requests in `faded`; `apply` then moves each opacity on and has
 * `show` write it into tints and shadow strengths. A record keeps the parts' original looks until
 * its person is whole again.
 */
#include "game/player/PeopleAtTheLens.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameClock.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"

#include <array>

namespace pantry {
namespace {

/// A round-ended rod, or a ball where both ends meet: the shape of a part of a body.
struct Rod {
    Vec3 from, to;
    float radius;
};

/// Farther than this from the lens, nobody covers more than a few hundredths of the picture.
constexpr float farOut = 4;
/// Metres nearer than `tooNear`, and of the screen more than `shareGone`, at which someone goes at once.
constexpr float farTooNear = 0.1f, farTooMuch = 0.03f;

/// The shortest distance between a ray and a segment.
float rayToSegment(Vec3 origin, Vec3 direction, Vec3 from, Vec3 to) {
    // `direction` must have length 1, since the formulas leave its square out. The best s for a
    // given t is t * b - d; putting that into the condition for t gives (e - d * b) / denominator.
    const Vec3 along = to - from, apart = origin - from;
    const float length2 = glm::dot(along, along), b = glm::dot(direction, along), d = glm::dot(direction, apart),
                e = glm::dot(along, apart);
    // A ball has both ends at one point, and the divisions by `length2` below would be by zero.
    if (length2 < 1e-8f)
        return glm::distance(origin + direction * std::max(0.0f, -d), from);
    const float denominator = length2 - b * b;
    float t = denominator > 1e-8f ? glm::clamp((e - d * b) / denominator, 0.0f, 1.0f) : 0.0f;
    float s = std::max(0.0f, t * b - d);
    // Holding s at the start of the ray can move the nearest point of the segment, so t is worked
    // out again from s, and then s from t.
    t = glm::clamp((e + s * b) / length2, 0.0f, 1.0f);
    s = std::max(0.0f, t * b - d);
    return glm::distance(origin + direction * s, from + along * t);
}

/// The head, the trunk, the arms and the legs, from the bones where they are posed, or standing upright at the
/// person's place without them. Hair and a hat make the head larger than the skull.
std::vector<Rod> bodyOf(const SkinnedMeshView& person) {
    const auto bone = [&](std::string_view name) -> const Object* {
        for (const Ref<Object>& each : person.bones)
            if (each && each->name == name)
                return each.get();
        return nullptr;
    };
    const Object* head = bone("rig:Head");
    const Object* hips = bone("rig:Hips");
    // Without either bone the whole skeleton is given up for three upright shapes, which reach
    // 1.55 + 0.19 = 1.74 above the person's origin.
    if (!head || !hips) {
        const Object& at = person.object();
        const auto up = [&](float height) { return at.toWorld({0, height, 0}); };
        return {{up(1.55f), up(1.55f), 0.19f}, {up(0.86f), up(1.36f), 0.21f}, {up(0.12f), up(0.86f), 0.16f}};
    }
    std::vector<Rod> body{{head->toWorld({0, 0.19f, 0}), head->toWorld({0, 0.19f, 0}), 0.19f},
                          {hips->position(), head->position(), 0.19f}};
    // A limb with a bone missing is left out and the others still count. Head and trunk are in the
    // list by now, so it is never empty, which `shareOf` relies on when it takes the front.
    for (const auto& [root, tip, radius] : {std::tuple{"rig:LeftUpperArm", "rig:LeftHand", 0.06f},
                                            {"rig:RightUpperArm", "rig:RightHand", 0.06f},
                                            {"rig:LeftThigh", "rig:LeftFoot", 0.08f},
                                            {"rig:RightThigh", "rig:RightFoot", 0.08f}})
        if (const Object *from = bone(root), *to = bone(tip); from && to)
            body.push_back({from->position(), to->position(), radius});
    return body;
}

} // namespace

// With the default limits a share of 0.07 gives (0.09 - 0.07) / 0.04 = 0.5. `shareGone` must stay
// above `shareShown`, or this divides by zero or fades the wrong way.
float PeopleAtTheLens::opacityFor(float share) const {
    return glm::clamp((shareGone - share) / (shareGone - shareShown), 0.0f, 1.0f);
}

float PeopleAtTheLens::opacityFor(const SkinnedMeshView& person, const Object& lens) const {
    // By default 1.2 m gives (1.2 - 1.1) / 0.2 = 0.5. The smaller of the two opacities wins, and
    // the grid of rays is spared where nearness alone gives 0.
    const float near = glm::clamp((nearnessOf(person, lens.position()) - tooNear) / (nearEnough - tooNear), 0.0f, 1.0f);
    return near > 0 ? std::min(near, opacityFor(shareOf(person, lens))) : 0;
}

// With the defaults this is 1 up to a share of 0.09, a half at 0.10 and 0 from 0.11 on.
float PeopleAtTheLens::mostShownFor(const SkinnedMeshView& person, const Object& lens) const {
    return glm::clamp((shareCut - shareOf(person, lens)) / (shareCut - shareGone), 0.0f, 1.0f);
}

// By default this means nearer than 1.1 - 0.1 = 1 m, or more than 0.09 + 0.03 = 0.12 of the
// picture. Someone just past a limit stays on the ordinary fade.
bool PeopleAtTheLens::isFarTooNear(const SkinnedMeshView& person, const Object& lens) const {
    return nearnessOf(person, lens.position()) < tooNear - farTooNear || shareOf(person, lens) > shareGone + farTooMuch;
}

void PeopleAtTheLens::want(SkinnedMeshView& person, float opacity, bool atOnce, float atMost) {
    auto known = std::ranges::find(faded, &person, [](const Faded& each) { return each.person.get(); });
    if (known == faded.end()) {
        // Someone without a record is whole already, so a request to show them whole needs none.
        if (opacity >= 1 && atMost >= 1)
            return;
        faded.push_back({.person = person, .whole = wholeOf(person)});
        known = faded.end() - 1;
    }
    // The first request of a frame replaces what was left from the last one. Later ones can only
    // tighten it: 0.6 and then 0.3 leaves 0.3, in either order.
    known->wanted = known->asked ? std::min(known->wanted, opacity) : opacity;
    known->atOnce = (known->asked && known->atOnce) || atOnce;
    known->atMost = known->asked ? std::min(known->atMost, atMost) : atMost;
    known->asked = true;
}

void PeopleAtTheLens::apply() {
    // The steps for this frame: at 60 frames a second about 0.21 out and 0.05 in, so a full fade
    // takes 5 frames and a full return 21.
    const float out = frameTime() / fadeOutTime, in = frameTime() / fadeInTime;
    std::erase_if(faded, [&](Faded& each) {
        const float wanted = each.asked ? glm::clamp(each.wanted, 0.0f, 1.0f) : 1.0f;
        each.opacity = wanted < each.opacity ? std::max(wanted, each.opacity - (each.atOnce ? 1 : out))
                                             : std::min(wanted, each.opacity + in);
        // The cap comes after the step, so that a fade still under way cannot exceed it. Without a
        // request this frame, `atMost` is left over from an earlier one and does not count.
        if (each.asked)
            each.opacity = std::min(each.opacity, each.atMost);
        each.asked = each.atOnce = false;
        // With the person or their whole gone there is nothing left to fade: at 1, `show` restores
        // the parts that remain and the record is dropped.
        if (!each.person || !each.whole)
            each.opacity = 1;
        show(each);
        return each.opacity >= 1;
    });
}

void PeopleAtTheLens::showAll() {
    // The original looks are kept in the records, so each must be written back before the list is
    // cleared.
    for (Faded& each : faded) {
        each.opacity = 1;
        show(each);
    }
    faded.clear();
}

// A part that leaves them, a basket put down on the counter, is whole again at once; one that comes to them, a unit
// taken into the basket, fades with them from the frame it comes.
void PeopleAtTheLens::show(Faded& person) {
    const float amount = person.opacity;
    Object* whole = person.whole.get();
    // Restoring comes first: parts that have left, and all of them once the person is whole, get
    // their recorded look back and are forgotten. A part that no longer exists fails every cast
    // and is merely dropped.
    std::erase_if(person.parts, [&](Part& each) {
        if (each.part && amount < 1 && whole && each.part->object().isAtOrBelow(*whole))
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
    if (amount >= 1 || !whole)
        return;
    // The subtree is walked anew each frame, which is how a part that has just arrived is found.
    for (Object* part : whole->subtree())
        for (const std::unique_ptr<Component>& component : part->components()) {
            Component* drawn = component.get();
            auto known = std::ranges::find(person.parts, drawn, [](const Part& each) { return each.part.get(); });
            // The look is recorded before anything is written to the part, so that what is stored
            // is the original and not a faded value.
            if (known == person.parts.end()) {
                if (auto* body = dynamic_cast<SkinnedMeshView*>(drawn))
                    person.parts.push_back({*body, body->tint});
                else if (auto* mesh = dynamic_cast<MeshView*>(drawn))
                    person.parts.push_back({*mesh, mesh->tint, mesh->seeThrough});
                else if (auto* shadow = dynamic_cast<BlobShadow*>(drawn))
                    person.parts.push_back({*shadow, colors::white, false, shadow->strength});
                else
                    continue;
                known = person.parts.end() - 1;
            }
            if (auto* body = dynamic_cast<SkinnedMeshView*>(drawn))
                body->tint.a = known->tint.a * amount;
            else if (auto* mesh = dynamic_cast<MeshView*>(drawn)) {
                // Scaled from the recorded alpha, not the current one, or the fade would compound:
                // 0.8 at an amount of 0.5 stays 0.4 however many frames it lasts.
                mesh->tint.a = known->tint.a * amount;
                mesh->seeThrough = true;
            } else if (auto* shadow = dynamic_cast<BlobShadow*>(drawn))
                shadow->strength = known->strength * amount;
        }
}

float PeopleAtTheLens::shareOf(const SkinnedMeshView& person, const Object& lens) {
    const std::vector<Rod> body = bodyOf(person);
    const Quat toView = glm::inverse(lens.rotation());
    // A ball round the whole body, which most rays miss.
    Vec3 low = body.front().from, high = low;
    for (const Rod& rod : body)
        for (const Vec3& end : {rod.from, rod.to}) {
            low = glm::min(low, end - rod.radius);
            high = glm::max(high, end + rod.radius);
        }
    const Vec3 middle = toView * ((low + high) / 2.0f - lens.position());
    const float reach = glm::length(high - low) / 2;
    // Nobody counts whose ball lies wholly beyond `farOut` or wholly behind the lens, which looks
    // along positive z.
    if (glm::length(middle) - reach > farOut || middle.z < -reach)
        return 0;
    // Moved into the lens's space once, so that each ray can start at the origin.
    std::vector<Rod> inView;
    for (const Rod& rod : body)
        inView.push_back({toView * (rod.from - lens.position()), toView * (rod.to - lens.position()), rod.radius});

    // Each ray stands for less than a thousandth of the picture: fine enough to tell a tenth from a twentieth.
    return shareOfPicture(lens, 48, 27, [&](Vec3 ray) {
        // The squared distance from the ball's middle to the ray's line is |middle|² - along².
        // With the middle 3 m off and a reach of 1, a ray 30 degrees aside passes at 1.5 m and
        // skips the rods.
        const float along = glm::dot(middle, ray);
        if (glm::dot(middle, middle) - along * along > reach * reach && glm::length(middle) > reach)
            return false;
        return std::ranges::any_of(
            inView, [&](const Rod& rod) { return rayToSegment({}, ray, rod.from, rod.to) < rod.radius; });
    });
}

float PeopleAtTheLens::shareOfPicture(const Object& lens, int across, int down,
                                      const std::function<bool(Vec3)>& meets) {
    const Camera* camera = lens.find<Camera>();
    // The field of view is the vertical one, in degrees, and 60 stands in without a camera; the
    // width follows from the aspect.
    const float halfView = std::tan(glm::radians((camera ? camera->fieldOfView : 60) / 2));
    const Vec2 screen = device().screenSize;
    const float aspect = screen.x / std::max(screen.y, 1.0f);
    int hits = 0;
    // Rays go through the middles of the cells, from the top row down: the first of 48 columns
    // lies at 2 * 0.5 / 48 - 1 = -0.98 of the half width. They are normalized because
    // `rayToSegment` needs unit length.
    for (int row = 0; row < down; ++row)
        for (int column = 0; column < across; ++column)
            hits += meets(glm::normalize(Vec3((2 * (column + 0.5f) / across - 1) * halfView * aspect,
                                              (1 - 2 * (row + 0.5f) / down) * halfView, 1)));
    return float(hits) / float(across * down);
}

float PeopleAtTheLens::nearnessOf(const SkinnedMeshView& person, Vec3 lens) {
    float nearest = std::numeric_limits<float>::max();
    for (const Rod& rod : bodyOf(person)) {
        const Vec3 along = rod.to - rod.from;
        const float length2 = glm::dot(along, along);
        // The lens is projected onto the rod's middle line and held between its ends; a ball has
        // no line to project onto. The radius is not taken off, so the surface is nearer than the
        // result.
        const float t = length2 < 1e-8f ? 0 : glm::clamp(glm::dot(lens - rod.from, along) / length2, 0.0f, 1.0f);
        nearest = std::min(nearest, glm::distance(lens, rod.from + along * t));
    }
    return nearest;
}

Object& PeopleAtTheLens::wholeOf(const SkinnedMeshView& person) {
    // Climbs from the mesh to the nearest object with an `Animator`, itself included; without one,
    // the mesh's own object is the whole.
    for (Object* at = &person.object(); at; at = at->parent())
        if (at->find<Animator>())
            return *at;
    return person.object();
}

} // namespace pantry
